#pragma once
// The trigger volume at the entrance of the finish. When the wheel rolls in, time slows down,
// the camera turns to the finish view, the wheel is set on the finish track (eased back toward
// the centre line, brought to its riding height and set upright), and for three real seconds
// every tap fills the finish bar; then the wheel gets one push as strong as the bar is full.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/presentation/SlowmotionPreset.h"

class FinishProgressUI;

class FinishAreaTrigger : public engine::Component {
public:
    /// Real seconds of tapping.
    static constexpr float TapTapDuration = 3.0f;
    /// Fill a tap adds (before smoothing).
    static constexpr float TapStep = 0.2f;
    /// Fill a frame without a tap takes away (before smoothing).
    static constexpr float IdleStep = -0.01f;
    /// Share of each frame's change that reaches the bar.
    static constexpr float Smoothing = 0.75f;

    /// Slow motion played on entry.
    SlowmotionPreset slowmotionPreset;
    /// Layers that make the entry (the wheel's).
    int interactableMask = 0;
    /// Push strength at an empty bar (x) and at a full bar (y).
    glm::vec2 pushForceMinMax{10.0f, 200.0f};
    /// Speed the wheel keeps at most on entry (0: as it comes).
    float entrySpeed = 0.0f;
    /// Fill a tap adds and a frame without a tap adds (negative), before smoothing.
    float tapStep = TapStep;
    float idleStep = IdleStep;
    /// Share of the way to the end block a full bar's push carries the wheel on its braking
    /// track (0: no braking, the wheel coasts with its own drag).
    float fullPushReach = 0.0f;
    /// A bar filled to p carries the wheel p^pushReachPower of the full bar's reach.
    float pushReachPower = 1.0f;
    /// Z of the middle of the first segment, from this trigger (the track runs along +z).
    float firstSegmentOffset = 0.0f;
    /// False once the entry has happened.
    bool interactable = true;

    /// Raised once, when the wheel has entered (after it was set on the finish track).
    engine::Event<> OnWheelEntered;
    /// Raised when any finish's tap-tap phase ends, with the push the wheel was given.
    static inline engine::RunEvent<float> OnAnyWheelPushed;

    /// Real seconds of tapping left.
    float TapTapTime() const { return tapTapTime; }
    /// The bar's fill, 0..1.
    float TapTapProgress() const { return tapTapProgress; }
    /// True from the entry until the push.
    bool IsTapping() const { return tapTapRoutine.IsRunning(); }
    /// The trigger whose tap-tap phase is taking taps now, or nullptr (one finish per level).
    /// A tap is a press of the primary pointer anywhere on the screen.
    static FinishAreaTrigger* Tapping();

    /// The fill after one frame: `old` plus three quarters of the step of a tap (or of no tap), kept in 0..1.
    static float NextTapTapProgress(float old, bool tapped, float tap = TapStep, float idle = IdleStep);
    /// The linear and angular drag that stops a wheel going at `speed` after `reach` units
    /// (0 when there is no reach or no speed to take).
    static float BrakeFor(float reach, float speed);
    /// How far along the `way` to the end block the push of a bar filled to `progress` carries
    /// the wheel: fullPushReach of it at a full bar, never less than `least` (within the way;
    /// 0 when there is no braking track).
    float ReachFor(float way, float progress, float least = 0.0f) const;
    /// The push for a bar filled to `progress`.
    float PushForce(float progress) const;

    /// Hides the finish bar at once.
    void Start() override;
    /// The entry, for the first collider of the wheel's layers.
    void OnTriggerEnter(engine::Collider& other) override;

    /// Eases the wheel toward the centre line when it is more than 2 off it, to its riding
    /// height and upright, over 0.5 scaled seconds, under the level's road.
    void FixWheelPosition(Wheel* wheel);
    /// Three real seconds of tapping into the finish bar, then the push.
    engine::Routine TapTapRoutine(engine::Ref<Wheel> wheel);

private:
    static FinishProgressUI* ProgressPanel();
    /// The trigger of the current run whose tap-tap phase was started last.
    static engine::Ref<FinishAreaTrigger>& tapping();

    float tapTapTime = 0.0f;
    float tapTapProgress = 0.0f;
    float oldTapTapProgress = 0.0f;
    engine::Ref<Wheel> wheel;
    engine::RoutineHandle tapTapRoutine;
};
