#pragma once
// The game controller: starts the game one frame after its own first frame and drives every
// level change through five events raised in a fixed order. Nothing else coordinates a level
// change; every other part of the game listens to these events.
//
//   LoadLevel -> OnShowFadeUI -> (the fader covers the screen) InvokeOnStartLevelLoading
//   -> OnLevelStartLoading(level) -> (the level scene loads) OnLevelLoaded(sceneId)
//   ... play ... LevelEnd -> OnLevelEnd(playerWin)

#include "engine/core/Event.h"
#include "game/core/MonoSingleton.h"

class GameC : public MonoSingleton<GameC> {
public:
    /// Frame rate asked of the application on the first frame.
    int targetFrameRate = 60;

    /// Raised once per run, one frame after the first frame.
    engine::Event<> OnInitCompleted;
    /// Raised by every LoadLevel: asks for the screen to be covered; whoever covers it calls
    /// InvokeOnStartLevelLoading exactly once when it is covered.
    engine::Event<> OnShowFadeUI;
    /// Raised when the cover is complete, with the saved level number (1, 2, 3, ...).
    engine::Event<int> OnLevelStartLoading;
    /// Raised when the level scene is loaded, with its scene number (1 .. level scene count).
    engine::Event<int> OnLevelLoaded;
    /// Raised when the level is decided.
    engine::Event<bool> OnLevelEnd;
    /// Raised by RestartLevel before the level loads again (the slow motion ends there).
    engine::Event<> OnLevelRestart;

    /// Runs before the default order, so its first-frame step is the first of the main scene.
    int ExecutionOrder() const override { return -1; }
    /// Listens to the level sequencer, sets the frame rate and schedules the init step.
    void Start() override;
    /// Disables every running component of the loaded scenes (they detach their handlers).
    void OnApplicationQuit() override;

    /// Writes the save document at once, then raises OnShowFadeUI. Ends a committed win.
    void LoadLevel();
    /// Reports a level start to analytics and raises OnLevelStartLoading(saved level).
    void InvokeOnStartLevelLoading();
    /// Raises OnLevelLoaded(sceneId).
    void InvokeOnLevelLoaded(int sceneId);
    /// With `nextLvl`, advances the saved level by one (a throttled save); scenes are untouched.
    void UnloadLevel(bool nextLvl);
    /// Reports completion or failure to analytics, then raises OnLevelEnd(playerWin). The
    /// writes a win makes (the analytics counter, the reward committed by the win screen) reach
    /// the file as one.
    void LevelEnd(bool playerWin);
    /// The level just won pays `reward` into the balance and the saved level moves on to the
    /// next, in one immediate write: whenever the program dies from here on, the next start
    /// has the reward once and plays the next level. The win screen calls it as it shows.
    /// A level pays once: false (nothing changes) when its win was already committed.
    bool CommitWin(int reward);
    /// True from CommitWin until the next level load: the saved level already is the next one.
    bool WinCommitted() const { return winCommitted; }
    /// UnloadLevel(true) unless the win already moved the saved level on, then LoadLevel().
    void NextLevel();
    /// Raises OnLevelRestart (time scale back to 1), then LoadLevel() with the same level; after
    /// a committed win the saved level is the next one, so this goes on like NextLevel.
    void RestartLevel();

private:
    void InitStep();

    bool winCommitted = false;
};
