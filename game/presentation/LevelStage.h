#pragma once
// The stage a level stands on: a lit road between kerb barriers through a green field under a
// sky, trees and hedges along it, water beside it, lamps where the look has them, and the view the level opens with.

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/LevelVisualSettings.h"

/// The straight road of a level, along +z on the centre line; its top is at y = 0.
struct LevelRoad {
    /// From its start to the finish.
    float length = 220.0f;
    /// Across, edge line to edge line.
    float width = 8.0f;
    /// World z of its start (a little behind the slingshot, so the view opens on road).
    float start = -15.0f;
    /// Height of the kerb barriers along both edges, which turn back a wheel rolling into
    /// them (0: no barriers).
    float barrierHeight = 0.9f;
    /// The asphalt.
    engine::Color asphalt = engine::ColorFromBytes(66, 66, 74);
    /// The painted lines.
    engine::Color lines = engine::ColorFromBytes(236, 236, 220);
    /// The field the road runs through.
    engine::Color grass{0.44f, 0.68f, 0.36f, 1.0f};
    /// Trees along both sides, so speed and distance read.
    bool trees = true;

    /// World z of its end, where the finish starts.
    float End() const { return start + length; }
};

/// What the stage is made from.
struct StageSetup {
    /// The road.
    LevelRoad road{};
    /// Where the slingshot stands: the opening view looks down the road from behind it.
    glm::vec3 slingshot{0.0f};
    /// How far the finish reaches past the end of the road (the field reaches beyond it).
    float finishLength = 0.0f;
    /// The level's look; none: the defaults of a look.
    const LevelVisualSettings* look = nullptr;
};

/// What PlaceLevelStage placed. Valid while the scene is being built.
struct LevelStage {
    /// The road, with colliders (tiles along it) whose top is the road surface (y = 0).
    engine::GameObject* road = nullptr;
    /// The field around it, with a collider just under the road's top.
    engine::GameObject* field = nullptr;
    /// The sun.
    engine::Light* sun = nullptr;
    /// The water beside the road, hidden until a look with water shows it.
    engine::MeshRenderer* water = nullptr;
};

/// Creates the road, its barriers, the field, the sun, the trees and hedges, the lamps of a look with lamps
/// and the (hidden) water under the level's root object. The main scene's look changer takes
/// the sun and the water and dresses the level once it has loaded; without one the stage puts
/// the level's look on itself. The game camera (the main scene's) is put on the level's opening
/// view; a level scene loaded without one gets a camera of its own there.
LevelStage PlaceLevelStage(engine::GameObject& levelRoot, const StageSetup& setup);
