#pragma once
// What a run may add to the main scene besides the game: the bot player, and the record of
// the levels played with the stop after a number of won levels. The program adds them for
// --autoplay, --levels and --summary; tests add them to play the shipped game headless.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Scene.h"

/// How the bot plays when it is told to play one way (for measuring the game's feel).
struct BotStyle {
    /// Share of the power ceiling at which it lets go.
    float releaseAt = 0.96f;
    /// Taps per second in the finish (0: none).
    float tapsPerSecond = 1.0f / 0.18f;
    /// Degrees off straight ahead to aim (none: at the nearest car).
    std::optional<float> aim;
    /// Upgrade levels (Mass, Power, Size) to play with instead of buying.
    std::optional<std::array<int, 3>> upgrades;
    /// After a lost level, the next one instead of a restart.
    bool moveOnAfterLoss = false;
};

struct RunObjects {
    /// The bot plays.
    bool autoplay = false;
    /// The way it plays.
    BotStyle bot{};
    /// Keep the record of the levels played (RunRecord).
    bool record = false;
    /// Quit once this many levels are won (0: play on); implies the record.
    int stopAfterWonLevels = 0;
    /// Quit once this many levels have ended, won or lost (0: play on); implies the record.
    int stopAfterEndedLevels = 0;
};

/// Makes scene 0 of `scenes` (the main scene) also create what `objects` asks for.
void AddRunObjects(std::vector<engine::SceneEntry>& scenes, const RunObjects& objects);
