/*
 * Answers the bot's questions by reading the level, the slingshot and the menu singletons;
 * SetUpgradeLevels alone writes, to the save data. The aim functions share one convention, yaw in
 * degrees with 0 along +z, and return the signed turn still needed. The menu queries accept that a
 * screen or button is absent and then give a neutral answer.
 */
#include "game/bot/BotMoves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerStats.h"
#include "game/core/SLS.h"
#include "game/core/SaveLoadData.h"
#include "game/economy/RewardWinUI.h"
#include "game/economy/UpgradeButtonUI.h"
#include "game/economy/UpgradeMenuUI.h"
#include "game/gameplay/finish/FinishAreaTrigger.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/traffic/Car.h"
#include "game/ui/MenuUI.h"
#include "game/ui/WinUI.h"

namespace BotMoves {

namespace {

// Height is ignored. Direction (1, 0, 1) gives 45, and (-1, 0, 0) gives -90.
float YawOf(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

}  // namespace

// The slingshot must have a fire point here, whereas AimYaw returns 0 without one.
float AimError(const LevelController& level, const Slingshot& slingshot) {
    const engine::Transform& fire = slingshot.FirePoint()->GetTransform();
    const glm::vec3 from = fire.Position();
    const Car* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<Car>& ref : level.Cars()) {
        const Car* car = ref.Get();
        if (!car || car->IsBroken() || !car->GetGameObject().ActiveInHierarchy()) continue;
        const glm::vec3 at = car->GetTransform().Position();
        // Ahead means a larger z than the fire point, whichever way the slingshot is turned at the
        // moment.
        if (at.z <= from.z) continue;
        const float distance = glm::length(at - from);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = car;
        }
    }
    if (!best) return 0.0f;
    const glm::vec3 to = best->GetTransform().Position() - from;
    float error = YawOf(to) - YawOf(fire.Forward());
    // Both yaws lie within -180 to 180, so one wrap is enough to get the shorter turn: 170 against
    // -170 gives 340, then -20.
    if (error > 180.0f) error -= 360.0f;
    if (error < -180.0f) error += 360.0f;
    return error;
}

// The single wrap expects `yaw` itself to lie within -180 to 180.
float AimErrorTo(float yaw, const Slingshot& slingshot) {
    float error = yaw - AimYaw(slingshot);
    if (error > 180.0f) error -= 360.0f;
    if (error < -180.0f) error += 360.0f;
    return error;
}

float AimYaw(const Slingshot& slingshot) {
    return slingshot.FirePoint() ? YawOf(slingshot.FirePoint()->GetTransform().Forward()) : 0.0f;
}

void SetUpgradeLevels(const int (&levels)[3]) {
    SaveLoadData* data = SLS::Data();
    if (!data) return;
    for (UpgradeType type : {UpgradeType::Mass, UpgradeType::Power, UpgradeType::Size}) {
        // `levels` is indexed by the enum's value. Levels out of range are clamped before the
        // price is worked out, so level 3 costs 400 next.
        const int level = std::clamp(levels[static_cast<int>(type)], 0, PlayerStats::MaxUpgradeLevel);
        UpgradeData& upgrade = data->Game.Upgrades[type];
        upgrade.Level.SetValue(level);
        // As if bought one by one from a new save: 100 more per purchase.
        upgrade.Cost.SetValue(100 * (level + 1));
    }
}

std::optional<glm::vec2> UpgradeToBuy() {
    const MenuUI* menu = MenuUI::Instance();
    const UpgradeMenuUI* upgrades = menu ? menu->UpgradeMenuUI() : nullptr;
    if (!upgrades || !upgrades->IsShown()) return std::nullopt;
    const UpgradeButtonUI* button = upgrades->LeastBoughtAffordable();
    if (!button) return std::nullopt;
    return button->ScreenPoint();
}

bool TapPhaseActive() { return FinishAreaTrigger::Tapping() != nullptr; }

namespace {

// Null when the menu or win screen is absent, or when the win screen's reward is not a
// RewardWinUI.
const RewardWinUI* ShownReward() {
    const MenuUI* menu = MenuUI::Instance();
    const Norvex::UI::WinUI* win = menu ? menu->winUI.Get() : nullptr;
    return win ? dynamic_cast<const RewardWinUI*>(win->rewardWinUI.Get()) : nullptr;
}

}  // namespace

// No reward counts as landed, so a bot waiting on this is not held up by a screen without one.
// RewardFlying answers false in that case.
bool RewardLanded() {
    const RewardWinUI* reward = ShownReward();
    return !reward || reward->RewardLanded();
}

bool RewardFlying() {
    const RewardWinUI* reward = ShownReward();
    return reward && reward->BurstFlying();
}

}  // namespace BotMoves
