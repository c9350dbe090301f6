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
/// Degrees the aim must turn (positive: to the right) to point `yaw` degrees off straight ahead.
float AimErrorTo(float yaw, const Slingshot& slingshot);
/// Degrees the slingshot's fire point is turned off straight ahead (positive: to the right).
float AimYaw(const Slingshot& slingshot);
/// Sets the saved upgrade levels (Mass, Power, Size) and the prices that go with them.
void SetUpgradeLevels(const int (&levels)[3]);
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
