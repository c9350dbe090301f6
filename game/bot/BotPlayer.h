#pragma once
// The bot player: plays levels the way a person would, through the same pointer input a
// finger gives (events queued on the input pump, so the UI's event system and the game see
// presses, drags and releases exactly as from the mouse). It aims at the nearest car by
// dragging, lets go near full pull power, taps during the finish's tap-tap phase, buys the
// upgrade it can afford that it has bought least, presses continue on the win screen and
// restart on the lose screen.

#include <cstdint>
#include <array>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/SceneFaderContoller.h"

class BotPlayer : public engine::Component {
public:
    /// Share of the power ceiling at which the bot lets go (the top of the pull is 1): it
    /// lets go once the pull is between this and ReleaseWindow above it.
    float releaseAt = 0.96f;
    /// Width of the band of pull shares the bot lets go in.
    static constexpr float ReleaseWindow = 0.06f;
    /// Real seconds between two taps of the tap-tap phase (a player's pace); 0: no taps.
    float tapInterval = 0.18f;
    /// Aim this many degrees off straight ahead (positive: right) instead of at the nearest car.
    std::optional<float> fixedAim;
    /// Play with these upgrade levels (Mass, Power, Size), set at the start, instead of buying.
    std::optional<std::array<int, 3>> fixedUpgrades;
    /// After a lost level go on to the next instead of restarting, so each level is played once.
    bool moveOnAfterLoss = false;
    /// Pixels the finger moves per frame while turning the aim.
    float aimStep = 6.0f;
    /// Yaw error (degrees) the bot accepts before letting go.
    float aimTolerance = 1.5f;
    /// Buy upgrades before the first touch of a level.
    bool buysUpgrades = true;

    /// Runs after the game's own updates, so it sees this frame's state before it decides.
    int ExecutionOrder() const override { return 100; }
    /// Follows the level loads and ends while enabled.
    void OnEnable() override;
    /// Sets the fixed upgrade levels, if any, before the first level loads.
    void Start() override;
    void Update() override;

private:
    enum class Phase { WaitLevel, Shop, Press, Aim, Rolling, WinScreen, LoseScreen };

    void GameC_OnLevelLoaded(int sceneId);
    void GameC_OnLevelEnd(bool playerWin);

    void Shop();
    void Press();
    void Aim();
    void Rolling();
    void WinScreen();
    void LoseScreen();
    void TapAt(glm::vec2 at);
    bool LevelReady() const;
    // Looks up, once per level load rather than every frame, the objects the bot watches.
    void FindLevelObjects();

    Phase phase = Phase::WaitLevel;
    int wins = 0;  // levels won in this run
    glm::vec2 finger{0.0f};
    double phaseStart = 0.0;   // unscaled clock when the phase began
    double lastTap = -1.0;     // unscaled clock of the last tap
    int heldFrames = 0;
    int shopTaps = 0;
    engine::Ref<SceneFaderContoller> fader;  // the cover that blocks input while it moves
};
