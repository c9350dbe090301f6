#include "game/services/RateAndQualityFill.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/services/PerfomanceOptimizator.h"
#include "game/services/RateUsHelper.h"
#include "game/ui/LoseUI.h"
#include "game/ui/RateUsPopupUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/WinUI.h"

namespace {

// The prompt goes under the settings panel and the end-of-level screens: those are what the
// player came for when they open, and they would otherwise lie beneath a prompt left open.
void PlaceUnderTheScreens(engine::Transform& prompt, const MenuUI& menu) {
    std::size_t index = prompt.SiblingIndex();
    const engine::Component* screens[] = {menu.settingsUI.Get(), menu.winUI.Get(), menu.loseUI.Get()};
    for (const engine::Component* screen : screens)
        if (screen && screen->GetTransform().Parent() == prompt.Parent())
            index = std::min(index, screen->GetTransform().SiblingIndex());
    prompt.SetSiblingIndex(index);
}

}  // namespace

void FillRateAndQuality(const MainSceneScreens& screens, const MainSceneSettings&) {
    auto* helper = engine::GameObject::Create("RateUsHelper")->AddComponent<RateUsHelper>();
    if (screens.menu)
        if (engine::GameObject* holder = screens.menu->UIHolder()) {
            Norvex::UI::RateUsPopupUI* popup = Norvex::UI::BuildRateUsPopup(&holder->GetTransform());
            PlaceUnderTheScreens(popup->GetTransform(), *screens.menu);
            helper->popup = popup;
        }
    engine::GameObject::Create("PerfomanceOptimizator")->AddComponent<PerfomanceOptimizator>();
}
