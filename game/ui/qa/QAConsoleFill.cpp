#include "game/ui/qa/QAConsoleFill.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/qa/DeveloperPanelEnabler.h"
#include "game/ui/qa/QAConsoleBuilder.h"

void FillQAConsole(const MainSceneScreens& screens, const MainSceneSettings&) {
    if (!screens.menu) return;
    // A child of the canvas itself, not of the screen interface's holder: the console's own
    // "Hide UI" switches that holder off.
    const Norvex::UI::QAConsoleParts parts = Norvex::UI::BuildQAConsole(&screens.menu->GetTransform());
    Norvex::UI::SettingsUI* settings = screens.menu->settingsUI.Get();
    engine::UiImage* gear = settings ? settings->settings.Get() : nullptr;
    if (!gear) return;
    // The gear is what a finger rests on; the hold only counts while the panel is open, so a
    // closed panel's gear is an ordinary button.
    auto* enabler = gear->GetGameObject().AddComponent<DeveloperPanelEnabler>();
    enabler->settingsUI = settings;
    enabler->developerPanel = parts.developerPanel;
}
