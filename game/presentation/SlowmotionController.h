#pragma once
// The one owner of the engine's time scale. Whenever it changes the time scale it also sets
// the physics step to time scale x the base step, so the physics keeps stepping at the same
// real-time rate and everything in the physics step slows down with the game.

#include <functional>

#include "engine/core/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/presentation/SlowmotionPreset.h"

class SlowmotionController : public MonoSingleton<SlowmotionController> {
public:
    /// Time scale outside slow motion.
    static constexpr float DefaultTimeScale = 1.0f;
    /// Base physics step in seconds.
    float FixedTimeStep = 0.02f;

    /// Stops the running sequence (its end action never runs) and starts one for `preset`;
    /// `onEnd` (may be empty) runs once when the new sequence completes.
    void DoSlowmotion(const SlowmotionPreset& preset, std::function<void()> onEnd = {});
    /// Stops the running sequence, leaving the time scale where it is.
    void StopSlowmotion();
    /// Sets the time scale, then the physics step to (time scale now in effect) x FixedTimeStep.
    void SetTimeScale(float newTimeScale);
    /// SetTimeScale(1).
    void SetDefaultTimeScale();
};
