#pragma once
// Puts the screens and the services every level uses into the main scene: the game camera
// with its shaker, the pools, the screen UI (input surface, level header, places of the coin
// counter, power bar, upgrade menu and finish bar, settings, win and lose screens, floating
// texts) under the screen hub, and the scene fader over everything. The places are left empty
// for the features to fill.

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MainSceneSettings.h"
#include "game/core/InputSystem.h"
#include "game/core/PoolManager.h"
#include "game/ui/MenuUI.h"
#include "game/ui/SceneFaderContoller.h"

/// What was placed, handed to every feature's fill (MainSceneFills.h) to build its panels
/// into its places. Valid while the scene is being built.
struct MainSceneScreens {
    /// The screen hub.
    MenuUI* menu = nullptr;
    /// The scene fader.
    SceneFaderContoller* fader = nullptr;
    /// The input surface's touch input.
    InputSystem* input = nullptr;
    /// The game camera (it carries the camera shaker).
    engine::Camera* camera = nullptr;
    /// The pools of the main scene (its singleton is not found while the scene is built).
    PoolManager* pools = nullptr;
    /// The place of the coin counter, top right.
    engine::RectTransform* coinsPlace = nullptr;
    /// The place of the launch power bar.
    engine::RectTransform* pullPowerPlace = nullptr;
    /// The place of the upgrade menu, along the bottom.
    engine::RectTransform* upgradeMenuPlace = nullptr;
    /// The place of the finish bar.
    engine::RectTransform* finishProgressPlace = nullptr;
    /// The place of the reward counter inside the win screen.
    engine::RectTransform* rewardPlace = nullptr;
};

/// Creates the screens and services of the main scene with `settings` applied.
MainSceneScreens PlaceMainSceneScreens(engine::Scene& scene, const MainSceneSettings& settings);
