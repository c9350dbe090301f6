#pragma once
// What a run may add to the main scene besides the game: the bot player, and the record of
// the levels played with the stop after a number of won levels. The program adds them for
// --autoplay, --levels and --summary; tests add them to play the shipped game headless.

#include <vector>

#include "engine/core/Scene.h"

struct RunObjects {
    /// The bot plays.
    bool autoplay = false;
    /// Keep the record of the levels played (RunRecord).
    bool record = false;
    /// Quit once this many levels are won (0: play on); implies the record.
    int stopAfterWonLevels = 0;
};

/// Makes scene 0 of `scenes` (the main scene) also create what `objects` asks for.
void AddRunObjects(std::vector<engine::SceneEntry>& scenes, const RunObjects& objects);
