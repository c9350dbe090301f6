#pragma once
// The sounds of the launch and the wheel: the slingshot's stretch while aiming (its pitch
// rising and falling with the pull), the launch, the wheel's rolling (its pitch following the
// speed) and a thump each time the wheel lands. It watches the level's slingshot and wheel
// each frame; it sits in the main scene and lasts the whole run.

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

class LaunchSounds : public engine::Component {
public:
    static constexpr const char* StretchSound = "stretch";
    static constexpr const char* LaunchSound = "launch";
    static constexpr const char* RollingSound = "rolling";
    static constexpr const char* LandingSound = "thump";

    /// Follows the aim, the launch and the wheel of the level that is loaded.
    void Update() override;
    /// Silences the loops.
    void OnDisable() override;

private:
    void StopLoops();

    engine::SoundVoice stretch;
    engine::SoundVoice rolling;
    bool launched = false;
    bool grounded = true;
    float fallSpeed = 0.0f;  // the wheel's downward speed of the last frame in the air
};
