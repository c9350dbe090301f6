#pragma once
// The stage a level stands on: a lit road through a green field under a sky, trees along it,
// and the view the level opens with.

#include "engine/core/GameObject.h"
#include "game/content/LevelDescription.h"

/// What PlaceLevelStage placed. Valid while the scene is being built.
struct LevelStage {
    /// The road, with a collider whose top is the road surface (y = 0).
    engine::GameObject* road = nullptr;
    /// The field around it, with a collider just under the road's top.
    engine::GameObject* field = nullptr;
};

/// Creates the road, the field and the sun under the level's root object and sets the
/// level's look; the field reaches `finishLength` past the end of the road and beyond. The
/// game camera (the main scene's) is put on the level's opening view; a level scene loaded
/// without one gets a camera of its own there.
LevelStage PlaceLevelStage(engine::GameObject& levelRoot, const LevelDescription& level, float finishLength = 0.0f);
