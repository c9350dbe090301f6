#include "game/presentation/SlowmotionController.h"

#include "engine/core/Time.h"

void SlowmotionController::SetTimeScale(float newTimeScale) {
    engine::Time::SetTimeScale(newTimeScale);
    engine::Time::SetFixedDeltaTime(engine::Time::TimeScale() * FixedTimeStep);
}
