#pragma once
// The stage every level scene stands on until the level's own gameplay is built on it: a lit
// road through a green field under a sky, and the view the level opens with.

#include "engine/core/GameObject.h"
#include "game/content/LevelDescription.h"

/// Creates the road, the ground and the sun under the level's root object and sets the
/// level's look. The game camera (the main scene's) is put on the level's opening view; a
/// level scene loaded without one gets a camera of its own there.
void PlaceLevelStage(engine::GameObject& levelRoot, const LevelDescription& level);
