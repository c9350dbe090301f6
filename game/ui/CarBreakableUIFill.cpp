/*
 * Builds the column that shows broken-off part icons and hangs it in the main scene's menu.
 * FillCarBreakableUI finds the holder, BuildCarBreakableUI creates the column with its display,
 * and MakeCarBreakablePartUIAsset makes the icon template. The display and the pool are given the
 * same template object and the same pool size.
 */
#include "game/ui/CarBreakableUIFill.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PoolManager.h"
#include "game/ui/GameSprites.h"
#include "game/ui/MenuUI.h"
#include "game/ui/build/UiBuilder.h"

using Norvex::UI::GameSprites;
using Norvex::UI::UiBuilder;

CarBreakablePartUI* MakeCarBreakablePartUIAsset(float side) {
    engine::GameObject* prefab = engine::GameObject::CreatePrefab("CarBreakablePartUI");
    auto* rect = prefab->AddComponent<engine::RectTransform>();
    // With both anchors on one point, the size delta is the plain size, so the icon stays `side`
    // by `side` whatever its parent measures.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({side, side});
    auto* part = prefab->AddComponent<CarBreakablePartUI>();
    part->background = UiBuilder::Image(UiBuilder::Stretched("Background", rect), GameSprites::Panel(), engine::Colors::White);
    part->background->SetRaycastTarget(false);
    // The picture sits inside the plate's rounded rim.
    part->icon = UiBuilder::Icon(rect, nullptr, side * 0.12f, engine::Colors::White);
    return part;
}

// The pivot is the column's centre, so x = 20 + 90 * 0.5 = 65 leaves its left edge 20 units from
// the screen's edge.
CarBreakableUI* BuildCarBreakableUI(engine::Transform& parent) {
    // Centred on the screen's height, just in from the left edge: new icons start 500 units
    // above the middle, below the top bar, and slide down from there.
    engine::RectTransform* column = UiBuilder::Element("CarBreakableUI", &parent, {0.0f, 0.5f}, {0.5f, 0.5f},
                                                       {20.0f + CarBreakableIconSize * 0.5f, 0.0f},
                                                       {CarBreakableIconSize, CarBreakableIconSize});
    auto* display = column->GetGameObject().AddComponent<CarBreakableUI>();
    display->carDestructionIconUIHolder = column;
    CarBreakablePartUI* asset = MakeCarBreakablePartUIAsset();
    display->carDestructionIconUIAsset = asset;
    display->iconPoolSize = CarBreakableIconPoolSize;
    if (PoolManager* pools = PoolManager::Instance()) pools->CreatePool(asset->GetGameObject(), CarBreakableIconPoolSize);
    return display;
}

void FillCarBreakableUI(const MainSceneScreens& screens, const MainSceneSettings&) {
    // Without a menu or a holder the scene simply gets no destruction display.
    if (!screens.menu) return;
    engine::GameObject* holder = screens.menu->UIHolder();
    if (!holder) return;
    BuildCarBreakableUI(holder->GetTransform());
}
