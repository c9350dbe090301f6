#include "game/gameplay/finish/FinishAreaTrigger.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/CoroutineTemplate.h"
#include "game/core/Extensions.h"
#include "game/core/LevelController.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/SlowmotionController.h"
#include "game/ui/FinishProgressUI.h"
#include "game/ui/MenuUI.h"

namespace {

// Beyond this distance from the centre line the wheel is brought back to CentreTarget.
constexpr float CentreLimit = 2.0f;
constexpr float CentreTarget = 1.0f;
// Height of the wheel's centre over its riding height, and the seconds of the easing.
constexpr float RideClearance = 0.5f;
constexpr float FixTime = 0.5f;
// Delay before the camera turns to the finish view.
constexpr float CameraDelay = 0.01f;
// The least share of the full reach, so an empty bar gives a stop and not an endless brake.
constexpr float MinReachShare = 0.01f;

}  // namespace

FinishProgressUI* FinishAreaTrigger::ProgressPanel() {
    MenuUI* menu = MenuUI::Instance();
    return menu ? menu->FinishProgressUI() : nullptr;
}

engine::Ref<FinishAreaTrigger>& FinishAreaTrigger::tapping() {
    struct Tapping {
        engine::Ref<FinishAreaTrigger> trigger;
    };
    return engine::RunLocal<Tapping>().trigger;
}

FinishAreaTrigger* FinishAreaTrigger::Tapping() {
    FinishAreaTrigger* trigger = tapping().Get();
    return trigger && trigger->IsTapping() ? trigger : nullptr;
}

float FinishAreaTrigger::NextTapTapProgress(float old, bool tapped, float tap, float idle) {
    const float raw = std::clamp(old + (tapped ? tap : idle), 0.0f, 1.0f);
    return old + (raw - old) * Smoothing;
}

// Linear between the two ends: with 10 and 200, a half-full bar pushes with 105.
float FinishAreaTrigger::PushForce(float progress) const {
    return pushForceMinMax.x + (pushForceMinMax.y - pushForceMinMax.x) * progress;
}

float FinishAreaTrigger::ReachFor(float way, float progress, float least) const {
    if (fullPushReach <= 0.0f || !(way > 0.0f) || way == std::numeric_limits<float>::infinity()) return 0.0f;
    const float share = std::pow(std::clamp(progress, 0.0f, 1.0f), pushReachPower);
    return std::max(fullPushReach * way * std::max(share, MinReachShare), std::min(least, way));
}

float FinishAreaTrigger::BrakeFor(float reach, float speed) {
    // A drag of k stops a wheel of speed v after v / k units. The brake is set from the speed
    // the wheel really has after the push, so the speed it kept from the road does not carry a
    // half-filled bar to the top segment: the bar alone decides the reach.
    return reach > 0.0f && speed > 0.0f ? speed / reach : 0.0f;
}

void FinishAreaTrigger::Start() {
    if (FinishProgressUI* panel = ProgressPanel()) panel->HideSilent();
}

void FinishAreaTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!interactable || !Extensions::Includes(interactableMask, other.GetGameObject().Layer())) return;
    interactable = false;
    wheel = other.GetGameObject().GetComponentInParent<Wheel>();
    if (wheel) {
        StartRoutine(CoroutineTemplate::WaitAndDoCoroutine(CameraDelay, [target = wheel] {
            Wheel* followed = target.Get();
            CameraController* rig = CameraController::Instance();
            if (followed && rig) rig->SetTraget(&followed->GetGameObject(), PointOfView::Finish);
        }));
    }
    if (SlowmotionController* slowmotion = SlowmotionController::Instance()) slowmotion->DoSlowmotion(slowmotionPreset);
    if (Wheel* entering = wheel.Get()) {
        if (engine::Rigidbody* body = entering->Body(); body && entrySpeed > 0.0f) {
            const glm::vec3 v = body->Velocity();
            const float speed = glm::length(v);
            // The spin goes down with the speed, or the tyre's grip would turn it back into speed.
            if (speed > entrySpeed) {
                body->SetVelocity(v * (entrySpeed / speed));
                body->SetAngularVelocity(body->AngularVelocity() * (entrySpeed / speed));
            }
        }
        entering->SetFinish();
        tapTapRoutine = StartRoutine(TapTapRoutine(wheel));
        tapping() = this;
        FixWheelPosition(entering);
    }
    OnWheelEntered.Raise();
}

void FinishAreaTrigger::FixWheelPosition(Wheel* target) {
    if (!target) return;
    engine::Transform& transform = target->GetTransform();
    float targetX = transform.Position().x;
    if (targetX < -CentreLimit) targetX = -CentreTarget;
    else if (targetX > CentreLimit) targetX = CentreTarget;
    // The parent changes before the tweens are created, because MoveLocalY measures its height in
    // the space of the new parent. Passing true keeps the world position, so the wheel does not
    // jump.
    if (LevelController* level = LevelController::Instance())
        if (engine::GameObject* road = level->LevelHolder()) transform.SetParent(&road->GetTransform(), true);
    // Scaled time: slow motion stretches the easing with everything else the wheel does.
    engine::Tween::MoveX(transform, targetX, FixTime).SetEase(engine::Ease::Linear);
    engine::Tween::MoveLocalY(transform, target->GetSize() + RideClearance, FixTime).SetEase(engine::Ease::Linear);
    // Only the rotation about x, the rolling angle, is kept; the other two ease to zero.
    engine::Tween::Rotate(transform, {transform.EulerAngles().x, 0.0f, 0.0f}, FixTime).SetEase(engine::Ease::Linear);
}

engine::Routine FinishAreaTrigger::TapTapRoutine(engine::Ref<Wheel> target) {
    if (FinishProgressUI* panel = ProgressPanel()) panel->Show();
    tapTapTime = TapTapDuration;
    tapTapProgress = 0.0f;
    oldTapTapProgress = 0.0f;
    // Real time throughout: slow motion neither lengthens the window nor changes the pace.
    do {
        tapTapTime -= engine::Time::UnscaledDeltaTime();
        tapTapProgress = NextTapTapProgress(oldTapTapProgress, engine::Input::PointerDown(), tapStep, idleStep);
        if (FinishProgressUI* panel = ProgressPanel()) panel->SetProgress(tapTapProgress);
        oldTapTapProgress = tapTapProgress;
        co_await engine::NextFrame();
    } while (tapTapTime > 0.0f);
    if (FinishProgressUI* panel = ProgressPanel()) panel->Hide();
    const float force = PushForce(tapTapProgress);
    if (Wheel* pushed = target.Get()) {
        pushed->PushForward(force);
        const float front = pushed->GetTransform().Position().z + pushed->HalfLength();
        const float speed = pushed->Body() ? pushed->Body()->Velocity().z : 0.0f;  // the track runs along +z
        // Even an empty bar takes the wheel onto the first segment, so the level is decided.
        const float toFirstSegment = GetTransform().Position().z + firstSegmentOffset - front;
        if (const float reach = ReachFor(pushed->HoldZ() - front, tapTapProgress, toFirstSegment); reach > 0.0f) {
            if (const float brake = BrakeFor(reach, speed); brake > 0.0f) pushed->SetFinishBrake(brake);
            // Bricks and bounces can hand the wheel speed again on the way: it stops where the
            // bar's reach ends all the same, so only a (nearly) full bar gets to the top segment.
            pushed->HoldBefore(std::min(pushed->HoldZ(), front + reach));
        }
    }
    OnAnyWheelPushed.Raise(force);
}
