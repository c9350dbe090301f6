/*
 * Runs slow motion as a single routine that ramps the time scale down, holds it and ramps it back.
 * DoSlowmotion replaces a running routine, Ramp::Step turns real elapsed time into a blend, and
 * the result goes through SetTimeScale. A level load cancels the routine before restoring normal
 * speed, so no later step can slow the game again.
 */
#include "game/presentation/SlowmotionController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/GameC.h"

void SlowmotionController::Start() {
    // The step must still be unscaled here, since SetTimeScale multiplies this stored base: 0.02
    // at scale 0.2 gives 0.004, however often it is set.
    FixedTimeStep = engine::Time::FixedDeltaTime();
    if (GameC* game = GameC::Instance()) {
        untilDestroyed.Connect(game->OnLevelStartLoading, this, &SlowmotionController::OnLevelStartLoading);
        untilDestroyed.Connect(game->OnLevelRestart, this, &SlowmotionController::GameC_OnLevelRestart);
    }
}

void SlowmotionController::DoSlowmotion(const SlowmotionPreset& preset, std::function<void()> onEnd) {
    StopSlowmotion();
    doSlowmotionRoutine = StartRoutine(DoSlowmotionRoutine(preset, std::move(onEnd)));
}

void SlowmotionController::StopSlowmotion() { doSlowmotionRoutine.Stop(); }

void SlowmotionController::SetTimeScale(float newTimeScale) {
    engine::Time::SetTimeScale(newTimeScale);
    engine::Time::SetFixedDeltaTime(engine::Time::TimeScale() * FixedTimeStep);
}

void SlowmotionController::GameC_OnLevelRestart() { SetTimeScale(1.0f); }

void SlowmotionController::SetDefaultTimeScale() { SetTimeScale(DefaultTimeScale); }

void SlowmotionController::OnLevelStartLoading(int) {
    StopSlowmotion();
    SetDefaultTimeScale();
}

bool SlowmotionController::Ramp::Step(SlowmotionController& owner) {
    // Unscaled time keeps the ramp from slowing itself down. An enterTime of 0.1 gives speed 10,
    // so a frame of 0.02 s adds 0.2 and the ramp takes about five steps.
    percent = speed > 0.0f ? percent + speed * engine::Time::UnscaledDeltaTime() : 1.0f;
    const float blend = std::clamp(curve->Evaluate(percent), 0.0f, 1.0f);
    owner.SetTimeScale(from + (to - from) * blend);
    return percent < 1.0f;
}

// The preset is taken by value because the ramps keep pointers to its curves across frames; the
// routine's own copy outlives the caller's.
engine::Routine SlowmotionController::DoSlowmotionRoutine(SlowmotionPreset preset, std::function<void()> onEnd) {
    // A ramp time of 0 or less (a preset set up wrongly) lands on its end at once.
    Ramp down{DefaultTimeScale, preset.factor, preset.enterTime > 0.0f ? 1.0f / preset.enterTime : 0.0f,
              &preset.enterCurve};
    bool more = true;
    while (more) {
        more = down.Step(*this);
        co_await engine::NextFrame();
    }
    co_await engine::WaitUnscaled(preset.duration);
    Ramp up{preset.factor, DefaultTimeScale, preset.leaveTime > 0.0f ? 1.0f / preset.leaveTime : 0.0f,
            &preset.leaveCurve};
    more = true;
    while (more) {
        more = up.Step(*this);
        co_await engine::NextFrame();
    }
    // Whatever the curves end on, the game leaves slow motion at exactly normal speed.
    SetDefaultTimeScale();
    if (onEnd) onEnd();
}
