#pragma once
// The stage a level stands on: a lit road between kerb barriers through a green field under a
// sky, trees along it, and the view the level opens with.

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/LevelDescription.h"

/// What PlaceLevelStage placed. Valid while the scene is being built.
struct LevelStage {
    /// The road, with a collider whose top is the road surface (y = 0).
    engine::GameObject* road = nullptr;
    /// The field around it, with a collider just under the road's top.
    engine::GameObject* field = nullptr;
    /// The sun.
    engine::Light* sun = nullptr;
    /// The water beside the road, hidden until a look with water shows it.
    engine::MeshRenderer* water = nullptr;
};

/// Creates the road, its barriers, the field, the sun, the hedges and the (hidden) water under the level's
/// root object and hands the sun and the water to the look changer, or sets the level's own
/// look when there is none; the field reaches `finishLength` past the end of the road and beyond. The
/// game camera (the main scene's) is put on the level's opening view; a level scene loaded
/// without one gets a camera of its own there.
LevelStage PlaceLevelStage(engine::GameObject& levelRoot, const LevelDescription& level, float finishLength = 0.0f);
