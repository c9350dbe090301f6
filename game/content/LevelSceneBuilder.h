#pragma once
// Fills a level scene from its description.

#include "engine/core/Scene.h"
#include "game/content/LevelDescription.h"

/// Creates the level's objects under its root object, named after the level: the stage (the
/// road as the wheel's ground, the field, the look), the wheel resting in the slingshot, the
/// cars under the cars holder, the finish at the end of the road, the upgrade controller and
/// the level controller that knows them all. Everything wakes with the scene.
void BuildLevelScene(engine::Scene& scene, const LevelDescription& level);
