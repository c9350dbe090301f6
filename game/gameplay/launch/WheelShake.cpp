/*
 * Turns the wheel's ground collisions into take-off feedback. Leaving the ground only schedules
 * TakeOffCheck, which decides after the delay whether the wheel is really flying. Landing ends the
 * shake and clears `hasShake`, which arms the next one. The Wheel found in Awake supplies the
 * grounded and jump state.
 */
#include "game/gameplay/launch/WheelShake.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/CoroutineTemplate.h"
#include "game/core/Extensions.h"
#include "game/gameplay/launch/RotationMath.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/presentation/CameraShaker.h"
#include "game/presentation/PostProcessingController.h"

namespace {

// Seconds after leaving the ground before a take-off counts.
constexpr float TakeOffDelay = 0.1f;

}  // namespace

void WheelShake::Awake() { wheel = GetComponent<Wheel>(); }

bool WheelShake::IsGround(const engine::Collision& collision) const {
    return collision.collider && Extensions::Includes(groundMask, collision.GetGameObject().Layer());
}

void WheelShake::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsGround(collision)) return;
    if (Wheel* w = wheel.Get()) w->TouchGround();
    if (engine::GameObject* holder = wheelHolder.Get()) {
        engine::Transform& t = holder->GetTransform();
        t.SetLocalRotation(RotationMath::RollOnly(t.LocalRotation()));
    }
    // Ending the tween keeps it from turning the body again after it was straightened.
    shakeTween.Kill();
    shakeTween = engine::Tweener();
    hasShake = false;
}

void WheelShake::OnCollisionExit(const engine::Collision& collision) {
    if (!IsGround(collision)) return;
    // Several contacts can end within one flight, so more than one check may be pending; the first
    // that passes sets `hasShake` and the later ones return.
    CoroutineTemplate::WaitAndDo(this, TakeOffDelay, [this] { TakeOffCheck(); });
}

void WheelShake::TakeOffCheck() {
    Wheel* w = wheel.Get();
    if (!w || w->IsGrounded() || !w->CanJump() || hasShake) return;
    if (engine::GameObject* holder = wheelHolder.Get())
        shakeTween = engine::Tween::ShakeRotation(holder->GetTransform(), shakeDuration, shakeStrength, shakeVibratio, 90.0f, true)
                         .SetEase(engine::Ease::OutElastic);
    // Set even without a visual body, so the camera, lens and haptic effects also play once per
    // flight.
    hasShake = true;
    if (cameraShakePreset)
        if (CameraShaker* shaker = CameraShaker::Instance()) shaker->Shake(*cameraShakePreset);
    if (chromaticAberrationPreset)
        if (PostProcessingController* lens = PostProcessingController::Instance())
            lens->AnimateChromaticAberration(*chromaticAberrationPreset);
    engine::Haptics::Light();
}
