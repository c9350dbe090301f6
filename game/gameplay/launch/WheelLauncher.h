#pragma once
// Reads the finger every frame and drives the slingshot: a press begins the aim, every held
// frame aims, the release launches the wheel, once per level. A press that starts over the
// screen UI begins nothing, and while the finger is over the UI the launcher waits.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Slingshot;
class Wheel;

class WheelLauncher : public engine::Component {
public:
    /// The level's slingshot.
    engine::Ref<Slingshot> slingshot;
    /// The level's wheel.
    engine::Ref<Wheel> wheel;

    /// True from the press that began the aim until its release.
    bool IsAiming() const { return isAiming; }
    /// True once the wheel has been launched; the launcher then stays inert.
    bool IsWheelLaunched() const { return isWheelLaunched; }

    /// One frame of the press, hold and release rules.
    void Update() override;

private:
    bool isAiming = false;
    bool isWheelLaunched = false;
};
