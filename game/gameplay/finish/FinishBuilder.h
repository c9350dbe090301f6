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
///
/// In play the finish finds the rest of the level by itself: the wheel by its layer
/// (setup.wheelMask, the wheel's collider on LaunchLayers::Wheel), and through their singletons
/// the level controller (stops the cars; its LevelHolder becomes the wheel's parent on entry),
/// the upgrade controller (the bricks' weight), the game controller (the win), the screen hub's
/// finish bar, the camera rig, slow motion, the shaker and the lens effects; any of them may be
/// missing, and that step is skipped. Build it with the level, before the level wakes up.
Finish* BuildFinish(const FinishSetup& setup, engine::Transform* parent, float startZ);

/// Distance from the start of the finish to the back of its limit wall (the ground the level
/// must leave for it after the road).
float FinishLength(const FinishSetup& setup);
