#pragma once
// The one owner of the engine's time scale. Whenever it changes the time scale it also sets
// the physics step to time scale x the base step, so the physics keeps stepping at the same
// real-time rate and everything in the physics step slows down with the game.

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "game/core/GameC.h"
#include "game/core/MonoSingleton.h"
#include "game/presentation/SlowmotionPreset.h"

class SlowmotionController : public MonoSingleton<SlowmotionController> {
public:
    /// Time scale outside slow motion.
    static constexpr float DefaultTimeScale = 1.0f;
    /// Base physics step in seconds; taken from the engine's physics step on the first frame.
    float FixedTimeStep = 0.02f;
    /// The sequence started last (reads as not running once it ended or was stopped).
    engine::RoutineHandle doSlowmotionRoutine;

    /// Stops the running sequence (its end action never runs) and starts one for `preset`;
    /// `onEnd` (may be empty) runs once when the new sequence completes.
    void DoSlowmotion(const SlowmotionPreset& preset, std::function<void()> onEnd = {});
    /// Stops the running sequence, leaving the time scale where it is.
    void StopSlowmotion();
    /// Sets the time scale, then the physics step to (time scale now in effect) x FixedTimeStep.
    void SetTimeScale(float newTimeScale);
    /// SetTimeScale(1).
    void SetDefaultTimeScale();
    /// A level change always ends slow motion: stops the sequence and restores time scale 1.
    void OnLevelStartLoading(int level);
    /// A restart puts the time scale back to 1.
    void GameC_OnLevelRestart();

    /// Takes the engine's physics step as the base step and listens to level changes.
    void Start() override;

private:
    engine::Routine DoSlowmotionRoutine(SlowmotionPreset preset, std::function<void()> onEnd);
    // One ramp of the time scale, stepped once per frame on real time. Written as a plain loop
    // inside the sequence so that stopping the sequence also stops the ramp it is in.
    struct Ramp {
        float from = 1.0f;
        float to = 1.0f;
        float speed = 0.0f;  // progress per real second; 0 for a ramp that lands at once
        const engine::AnimationCurve* curve = nullptr;
        float percent = 0.0f;
        /// Advances by this frame's real time and sets the time scale; true while not done.
        bool Step(SlowmotionController& owner);
    };

    // Heard from the first frame until destruction, also while disabled.
    engine::Subscriptions untilDestroyed;
};
