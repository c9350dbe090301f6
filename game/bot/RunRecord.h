#pragma once
// A record of every level played in this run, for the run summary a headless or bot run
// writes at exit: what the level was, what the player broke and earned, what the balance and
// the upgrades were afterwards, how it was played (the launch, the finish segment and the
// wheel's place, why it was lost) and how long it took in frames, real and game seconds. It sits in
// the main scene and only listens; nothing in the game reads it.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "game/gameplay/launch/WheelPlayArea.h"
#include "engine/core/Object.h"
#include "game/presentation/CrashViewWatch.h"

class CarBreakablePart;

/// One level as it was played.
struct LevelRecord {
    int level = 0;              // the player's level number
    int scene = 0;              // the build-list scene it played in
    bool won = false;
    int carsBroken = 0;
    int stars = 0;              // the win screen's stars (the share of the level's cars wrecked)
    int jointsBroken = 0;       // car parts torn off
    int collectedCoins = 0;     // coins picked up during the level
    float bonusMultiplier = 0.0f;
    int reward = 0;             // what the win screen paid
    int coinsAfter = 0;         // the balance once the level was over
    int coinsEarned = 0;        // every rise of the balance while the level was in play or paid
    int coinsSpent = 0;         // every fall of the balance (purchases) in the same time
    int upgradeLevels[3] = {0, 0, 0};  // Mass, Power, Size
    long frames = 0;
    double realSeconds = 0.0;
    double gameSeconds = 0.0;   // scaled game time from the level's load to its end (or to now)
    bool lost = false;
    std::string lostBy;         // "offRoad" or "stalled" when lost
    float releasePull = -1.0f;  // share of the power ceiling the wheel was launched with (-1: no launch)
    float releaseYaw = 0.0f;    // degrees the launch was turned off straight ahead (positive: right)
    int segment = 0;            // place of the finish segment reached, 1 for the first (0: none)
    int segmentCount = 0;       // segments of the level's finish
    float tapFill = -1.0f;      // the finish bar's fill at the push (-1: no push)
    std::optional<float> wheelToEndBlock;  // from the wheel's front to the end block's face at the end
    long crashFrames = 0;               // frames filmed in a crash view
    long crashFramesWithoutSubject = 0; // of those, frames with neither the wheel nor a car on screen
};

class RunRecord : public engine::Component {
public:
    /// Quit the program when the level after this many won levels starts loading (so the
    /// last reward is in the balance); 0 plays on.
    int stopAfterWonLevels = 0;
    /// The same after this many levels have ended, won or lost; 0 plays on.
    int stopAfterEndedLevels = 0;
    /// Counts the crash views' frames for each level (none: the record leaves them at 0).
    engine::Ref<CrashViewWatch> crashViewWatch;

    /// The levels of the run so far, the one being played last (unfinished ones included).
    const std::vector<LevelRecord>& Levels() const { return levels; }
    /// The levels as a JSON array, the one in play closed as of now.
    nlohmann::ordered_json LevelsJson();

    /// Listens to the game controller, the cars' parts and the coin balance while enabled.
    void OnEnable() override;

    /// The record of the run (nullptr when none was made).
    static RunRecord* Current();

private:
    void GameC_OnLevelStartLoading(int level);
    void GameC_OnLevelLoaded(int sceneId);
    void GameC_OnLevelEnd(bool playerWin);
    void CarBreakable_OnPartDestroed(CarBreakablePart* part);
    void WheelPlayArea_OnAnyLevelLost(PlayAreaLoss loss);
    // Notes how the level in play was played: the launch, the finish, where the wheel is.
    void NotePlay(LevelRecord& record) const;
    void Coins_OnValueChanged(int coins);
    // Fills the end-of-level figures of the record in play from the game's present state.
    void CloseLevel();

    std::vector<LevelRecord> levels;
    int wonLevels = 0;
    int endedLevels = 0;
    double startGameTime = 0.0;
    int lastCoins = 0;
    std::optional<std::size_t> open;   // the record still being played or paid
    int pendingLevel = 0;
    long startFrame = 0;
    std::chrono::steady_clock::time_point startClock{};
};
