#pragma once
// The level provider of this game: keeps the main scene loaded at all times and swaps one
// level scene beside it. Level scene k is build index k.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/ILevelProvider.h"

class SceneLevelsProvider : public engine::Component, public ILevelProvider {
public:
    /// Make each newly loaded level scene the active scene (objects made without a parent go there).
    bool activateNewScene = false;

    /// Scenes in the build list minus the main scene.
    int LevelsCount() const override;
    /// Starts the load routine on this component and returns.
    void LoadLevel(int number) override;
    /// Build index of the last requested level scene; -1 before the first load.
    int CurrentScene() const { return currentScene; }

private:
    engine::Routine LoadLevelRoutine(int number);

    int currentScene = -1;
};
