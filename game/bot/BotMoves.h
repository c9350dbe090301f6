#pragma once
// What the bot reads off the game to decide its next move: where to aim, which upgrade
// button to press, whether the finish wants taps, whether the win screen's reward is in.

#include <optional>

#include <glm/vec2.hpp>

class LevelController;
class Slingshot;

namespace BotMoves {

/// Degrees the aim must turn (positive: to the right) to point at the nearest unbroken car
/// ahead of the slingshot; 0 when there is none.
float AimError(const LevelController& level, const Slingshot& slingshot);
/// The screen point of the upgrade button to press next: of those the balance can pay, the
/// one bought least (ties: Mass, Power, Size); nothing when none can be bought.
std::optional<glm::vec2> UpgradeToBuy();
/// True while the finish's tap-tap phase takes taps.
bool TapPhaseActive();
/// True once the coins of the win screen's reward have landed on the counter (or none fly).
bool RewardLanded();
/// True while the coins of the win screen's reward fly to the counter.
bool RewardFlying();

}  // namespace BotMoves
