#pragma once
// Hands a level's sun and water to the look changer of the main scene, and the looks when the
// changer has none yet, so the changer dresses the level once it has loaded.

#include <vector>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/LevelVisualSettings.h"

/// False when there is no changer, or it has no looks: then nothing dresses the level.
bool HandLevelToLookChanger(engine::Light* sun, engine::MeshRenderer* water, const std::vector<LevelVisualSettings>& looks);
