/*
 * Builds the settings gear and its closed panel, and subscribes the gear and both toggles to the
 * SettingsUI component. That component sits on the holder, which stays active while the toggles
 * are switched off. The gear, underlay and vibration toggle are placed from the top-left corner,
 * and the sound toggle from the vibration one.
 */
#include "engine/core/GameObject.h"
#include "game/ui/GamePalette.h"
#include "game/ui/GameSprites.h"
#include "game/ui/build/ScreenBuilders.h"
#include "game/ui/build/UiBuilder.h"

namespace Norvex::UI {

namespace {

const engine::Color Toggle = engine::ColorFromBytes(86, 146, 255);

}  // namespace

SettingsUI* BuildSettings(engine::Transform* parent) {
    engine::RectTransform* holder = UiBuilder::Stretched("SettingsUI", parent);
    auto* settings = holder->GetGameObject().AddComponent<SettingsUI>();
    settings->soundOn = GameSprites::SoundOn();
    settings->soundOff = GameSprites::SoundOff();
    settings->vibrationOn = GameSprites::VibrationOn();
    settings->vibrationOff = GameSprites::VibrationOff();

    engine::RectTransform* gear = UiBuilder::Element("SettingsButton", holder, {0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, -36.0f}, {100.0f, 100.0f});
    UiBuilder::Button(gear, GameSprites::Disc(), Palette::Round)->onClick.Subscribe(settings, &SettingsUI::OnClickOnSettings);
    // The Button call above has put an image on this object, so the lookup finds the round plate,
    // not the gear icon added next as a child.
    settings->settings = gear->GetGameObject().GetComponent<engine::UiImage>();
    UiBuilder::Icon(gear, GameSprites::Gear(), 18.0f, Palette::Paper);

    // The panel starts closed: every faded graphic transparent, the toggles switched off.
    engine::RectTransform* underlay = UiBuilder::Element("Underlay", holder, {0.0f, 1.0f}, {0.0f, 1.0f}, {22.0f, -146.0f}, {116.0f, 240.0f});
    settings->underlayImage = UiBuilder::Image(underlay, GameSprites::Panel(), engine::WithAlpha(Palette::Plate, 0.0f));
    // Transparent while closed, so it must never catch a press meant for the game.
    settings->underlayImage->SetRaycastTarget(false);

    // The gear ends 136 units below the top edge and the underlay starts at 146; the toggle starts
    // at 154 and 30 from the left, which is 8 units inside the underlay on both sides.
    engine::RectTransform* vibration = UiBuilder::Element("VibrationButton", holder, {0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, -154.0f}, {100.0f, 100.0f});
    settings->vibrationButton = UiBuilder::Button(vibration, GameSprites::Disc(), engine::WithAlpha(Toggle, 0.0f));
    settings->vibrationButton->onClick.Subscribe(settings, &SettingsUI::OnVibrationClick);
    settings->vibration = UiBuilder::Icon(vibration, GameSprites::VibrationOn(), 20.0f, engine::WithAlpha(Palette::Paper, 0.0f));

    // A child of the vibration toggle, so opening and closing the panel switches both.
    engine::RectTransform* sound = UiBuilder::Element("SoundButton", vibration, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -12.0f}, {100.0f, 100.0f});
    // The sound toggle hangs 12 units under the vibration one, spanning 266 to 366 below the top
    // edge, within the underlay's end at 386.
    settings->soundButton = UiBuilder::Button(sound, GameSprites::Disc(), engine::WithAlpha(Toggle, 0.0f));
    settings->soundButton->onClick.Subscribe(settings, &SettingsUI::OnSoundClick);
    settings->sound = UiBuilder::Icon(sound, GameSprites::SoundOn(), 20.0f, engine::WithAlpha(Palette::Paper, 0.0f));

    // Transparency alone would not do: the toggle discs are still raycast targets and would catch
    // presses, so the object itself is switched off.
    vibration->GetGameObject().SetActive(false);
    return settings;
}

}  // namespace Norvex::UI
