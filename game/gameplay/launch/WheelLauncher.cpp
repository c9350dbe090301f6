/*
 * Turns pointer state into one Slingshot sequence, BeginAim, Aiming, then LaunchWheel and Release,
 * with two flags carrying the progress between frames.
 */
#include "game/gameplay/launch/WheelLauncher.h"

#include "engine/platform/Input.h"
#include "game/core/InputHelper.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/launch/Wheel.h"

void WheelLauncher::Update() {
    if (isWheelLaunched || InputHelper::IsPointerOverUIObject()) return;
    Slingshot* sling = slingshot.Get();
    Wheel* launched = wheel.Get();
    if (!sling || !launched) return;

    // The press frame falls through to the held test, so aiming can start at once; without a begun
    // aim nothing below runs.
    if (engine::Input::PointerDown()) {
        sling->BeginAim();
        isAiming = true;
    } else if (!isAiming) {
        return;
    }
    if (engine::Input::PointerHeld()) {
        sling->Aiming();
        return;
    }
    if (engine::Input::PointerUp()) {
        isWheelLaunched = true;
        sling->LaunchWheel(*launched);
        sling->Release();
        isAiming = false;
    }
}
