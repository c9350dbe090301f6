#pragma once
// Puts a finish together from its setup: the entry trigger with the tap-tap push, a run-up
// track behind a chequered line, the row of multiplier segments with their labels lying on
// the track, brick walls standing on the segments (each an intact block until the finish
// looses it into bricks), and the limit wall at the end.

#include "engine/core/Transform.h"
#include "game/gameplay/finish/Finish.h"
#include "game/gameplay/finish/FinishSetup.h"

/// Builds the finish of `setup` under `parent`, its start at local z `startZ` of the parent on
/// the centre line, the track's top at the parent's y = 0. Returns the finish component.
Finish* BuildFinish(const FinishSetup& setup, engine::Transform* parent, float startZ);

/// Distance from the start of the finish to the back of its limit wall.
float FinishLength(const FinishSetup& setup);
