#pragma once
// Fills a level scene from its description.

#include "engine/core/Scene.h"
#include "game/content/LevelDescription.h"

/// Creates the level's objects: its root object, named after the level, with the stage under it.
void BuildLevelScene(engine::Scene& scene, const LevelDescription& level);
