#pragma once
// The one owner of the engine's time scale. Whenever it changes the time scale it also sets
// the physics step to time scale x the base step, so the physics keeps stepping at the same
// real-time rate and everything in the physics step slows down with the game.

#include "game/core/MonoSingleton.h"

class SlowmotionController : public MonoSingleton<SlowmotionController> {
public:
    /// Time scale outside slow motion.
    static constexpr float DefaultTimeScale = 1.0f;
    /// Base physics step in seconds.
    float FixedTimeStep = 0.02f;

    /// Sets the time scale, then the physics step to (time scale now in effect) x FixedTimeStep.
    void SetTimeScale(float newTimeScale);
};
