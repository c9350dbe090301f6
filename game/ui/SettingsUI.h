#pragma once
// The settings gear and its small panel with the sound and vibration toggles. The toggles
// flip the saved switches; the vibration switch is also the haptic facility's global switch,
// so whether any pulse of the game plays depends on the saved flag alone.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

namespace Norvex::UI {

class SettingsUI : public engine::Component {
public:
    /// Icon of sound on.
    std::shared_ptr<engine::Sprite> soundOn;
    /// Icon of sound off.
    std::shared_ptr<engine::Sprite> soundOff;
    /// Icon of vibration on.
    std::shared_ptr<engine::Sprite> vibrationOn;
    /// Icon of vibration off.
    std::shared_ptr<engine::Sprite> vibrationOff;
    /// The sound toggle.
    engine::Ref<engine::Button> soundButton;
    /// The vibration toggle; its object is the one switched on while the panel is open.
    engine::Ref<engine::Button> vibrationButton;
    /// Backdrop behind the open panel.
    engine::Ref<engine::UiImage> underlayImage;
    /// The gear button's image.
    engine::Ref<engine::UiImage> settings;
    /// The icon on the sound toggle.
    engine::Ref<engine::UiImage> sound;
    /// The icon on the vibration toggle.
    engine::Ref<engine::UiImage> vibration;

    /// True while the panel is open (or opening).
    bool SettingsOpened() const { return settingsOpened; }

    /// Init().
    void Start() override;
    /// Icons from the saved switches; the haptic switch from the saved vibration flag.
    void Init();
    /// Opens a closed panel, closes an open one.
    void OnClickOnSettings();
    /// Flips the saved sound switch and its icon.
    void OnSoundClick();
    /// Flips the saved vibration switch, its icon and the haptic switch.
    void OnVibrationClick();
    /// Shows the gear.
    void ShowSettingsButton();
    /// Hides the gear and closes the panel (the open flag stays as it is).
    void HideSettingsButton();

    /// Seconds of the open and close fade.
    static constexpr float OpenCloseDuration = 0.2f;

private:
    engine::Routine OpenCloseRoutine(bool open);
    void SetPanelAlpha(float alpha);
    void ShowSound(bool enabled);
    void ShowVibration(bool enabled);

    bool settingsOpened = false;
};

}  // namespace Norvex::UI
