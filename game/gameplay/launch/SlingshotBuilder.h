#pragma once
// Builds the level's slingshot from its setup: the base and the fork, the rubber bands and
// the pouch on the hook, the fire point, the line of trajectory points made from a small
// template, the release rating and the launcher, with the wheel resting in the pouch.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/launch/SlingshotRotation.h"
#include "game/gameplay/launch/SlingshotSetup.h"
#include "game/gameplay/launch/SlingshotShowPerfect.h"
#include "game/gameplay/launch/SlingshotTrajectoryVisualizer.h"
#include "game/gameplay/launch/WheelBuilder.h"
#include "game/gameplay/launch/WheelLauncher.h"

/// What BuildSlingshot made. Valid while the scene is being built.
struct SlingshotBuild {
    /// The slingshot (on the root object, with the components below).
    Slingshot* slingshot = nullptr;
    /// The turning of the aim.
    SlingshotRotation* rotation = nullptr;
    /// The line of trajectory points.
    SlingshotTrajectoryVisualizer* trajectory = nullptr;
    /// The release rating.
    SlingshotShowPerfect* showPerfect = nullptr;
    /// The launcher that reads the finger.
    WheelLauncher* launcher = nullptr;
};

/// Creates the slingshot under `parent` (the scene's root when null) and seats `wheel` in its
/// pouch (the wheel moves under the hook). Built in a loading scene, it wakes with the scene.
SlingshotBuild BuildSlingshot(const SlingshotSetup& setup, const WheelBuild& wheel, engine::Transform* parent);
