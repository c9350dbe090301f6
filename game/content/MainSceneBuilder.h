#pragma once
// Fills the main scene (scene 0, loaded for the whole run) with the game's spine: the game
// controller, the event trace, the save system, the level sequencer with its scene provider
// and the slow-motion controller; then the screens and services (MainSceneScreens.h), whose
// places every feature then fills (MainSceneFills.h).

#include <vector>

#include "engine/core/Scene.h"
#include "game/content/MainSceneFills.h"
#include "game/content/MainSceneSettings.h"

/// Creates the main scene's objects with `settings` applied and every feature's fill run.
void BuildMainScene(engine::Scene& scene, const MainSceneSettings& settings);
/// The same with only `fills` run (tests build the scene with or without a feature).
void BuildMainScene(engine::Scene& scene, const MainSceneSettings& settings, const std::vector<MainSceneFill>& fills);
