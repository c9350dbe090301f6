/*
 * Builds the strip along the top of the screen with the level plate and the restart button, and
 * hands its parts to the LevelUI on the holder. Since `content` is the strip and not the holder,
 * hiding it leaves the component's object active.
 */
#include "engine/core/GameObject.h"
#include "game/ui/GamePalette.h"
#include "game/ui/GameSprites.h"
#include "game/ui/build/ScreenBuilders.h"
#include "game/ui/build/UiBuilder.h"

namespace Norvex::UI {

LevelUI* BuildLevelHeader(engine::Transform* parent) {
    engine::RectTransform* holder = UiBuilder::Stretched("LevelUI", parent);
    auto* level = holder->GetGameObject().AddComponent<LevelUI>();

    engine::RectTransform* header = engine::RectTransform::Create("Header", holder);
    header->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    header->SetPivot({0.5f, 1.0f});
    // The anchors already span the parent's width, so 0 adds nothing to it; the height of 180
    // holds the button, which ends at 136.
    header->SetSizeDelta({0.0f, 180.0f});
    level->content = &header->GetGameObject();

    engine::RectTransform* plate = UiBuilder::Element("LevelPlate", header, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {300.0f, 92.0f});
    UiBuilder::HudPlate(plate);
    level->levelText = UiBuilder::Label(UiBuilder::Stretched("LevelText", plate), "", 50.0f, Palette::Paper);

    engine::RectTransform* restart = UiBuilder::Element("RestartButton", header, {1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -36.0f}, {100.0f, 100.0f});
    level->restartButton = UiBuilder::Button(restart, GameSprites::Disc(), Palette::Round);
    UiBuilder::Icon(restart, GameSprites::Restart(), 22.0f, Palette::Paper);
    return level;
}

}  // namespace Norvex::UI
