/*
 * Fades a settings panel in and out and flips two saved switches. A toggle click writes the save
 * data and then updates the icon to match, so the save stays the source of the state. The panel's
 * state lives in settingsOpened and one fade routine, and each new fade stops the one before it.
 */
#include "game/ui/SettingsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "game/core/SLS.h"

namespace Norvex::UI {

namespace {

// Accepts null, so SetPanelAlpha can pass on the result of Get or GetComponent unchecked.
void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}

}  // namespace

void SettingsUI::Start() { Init(); }

void SettingsUI::Init() {
    const SaveLoadData* data = SLS::Data();
    if (!data) return;
    ShowSound(data->Settings.SoundEnabled.Value());
    ShowVibration(data->Settings.VibrationEnabled.Value());
    // The haptic switch is separate from the save, so without this it would not follow the saved
    // flag until the first click on the toggle.
    engine::Haptics::SetEnabled(data->Settings.VibrationEnabled.Value());
}

void SettingsUI::OnClickOnSettings() {
    // The flag flips when the fade starts, not when it ends, so a click on a panel that is still
    // opening closes it.
    settingsOpened = !settingsOpened;
    // Otherwise an opening and a closing fade could both write the alpha in the same frame.
    StopAllRoutines();
    StartRoutine(OpenCloseRoutine(settingsOpened));
}

void SettingsUI::OnSoundClick() {
    SaveLoadData* data = SLS::Data();
    if (!data) return;
    data->Settings.SoundEnabled.SetValue(!data->Settings.SoundEnabled.Value());
    ShowSound(data->Settings.SoundEnabled.Value());
}

void SettingsUI::OnVibrationClick() {
    SaveLoadData* data = SLS::Data();
    if (!data) return;
    // Held in a local so the save, the icon and the haptic switch all get the same value.
    const bool enabled = !data->Settings.VibrationEnabled.Value();
    data->Settings.VibrationEnabled.SetValue(enabled);
    ShowVibration(enabled);
    engine::Haptics::SetEnabled(enabled);
}

void SettingsUI::ShowSettingsButton() {
    if (engine::UiImage* gear = settings.Get()) gear->GetGameObject().SetActive(true);
}

void SettingsUI::HideSettingsButton() {
    if (engine::UiImage* gear = settings.Get()) gear->GetGameObject().SetActive(false);
    StopAllRoutines();
    StartRoutine(OpenCloseRoutine(false));
}

engine::Routine SettingsUI::OpenCloseRoutine(bool open) {
    const float duration = OpenCloseDuration;
    float elapsed = 0.0f;
    // Switched on before the fade-in so that the fade can be seen; closing switches it off only
    // after the fade-out.
    if (open)
        if (engine::Button* button = vibrationButton.Get()) button->GetGameObject().SetActive(true);
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        SetPanelAlpha(open ? elapsed / duration : 1.0f - elapsed / duration);
        co_await engine::NextFrame();
    }
    // The last step can overshoot: 0.19 s plus a frame of 0.03 s gives 0.22 / 0.2 = 1.1, so the
    // exact end value is set here.
    SetPanelAlpha(open ? 1.0f : 0.0f);
    if (!open)
        if (engine::Button* button = vibrationButton.Get()) button->GetGameObject().SetActive(false);
}

void SettingsUI::SetPanelAlpha(float alpha) {
    SetAlpha(sound.Get(), alpha);
    SetAlpha(vibration.Get(), alpha);
    // The toggle's own image is separate from the icon on it, so both have to fade.
    SetAlpha(soundButton ? soundButton->GetComponent<engine::UiImage>() : nullptr, alpha);
    SetAlpha(vibrationButton ? vibrationButton->GetComponent<engine::UiImage>() : nullptr, alpha);
    SetAlpha(underlayImage.Get(), alpha);
}

void SettingsUI::ShowSound(bool enabled) {
    if (engine::UiImage* icon = sound.Get()) icon->SetSprite(enabled ? soundOn : soundOff);
}

void SettingsUI::ShowVibration(bool enabled) {
    if (engine::UiImage* icon = vibration.Get()) icon->SetSprite(enabled ? vibrationOn : vibrationOff);
}

}  // namespace Norvex::UI
