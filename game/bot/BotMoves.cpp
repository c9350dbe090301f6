#include "game/bot/BotMoves.h"

#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerStats.h"
#include "game/core/SLS.h"
#include "game/economy/RewardWinUI.h"
#include "game/economy/UpgradeButtonUI.h"
#include "game/gameplay/finish/FinishAreaTrigger.h"
#include "game/ui/MenuUI.h"
#include "game/ui/WinUI.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/traffic/Car.h"

namespace BotMoves {

namespace {

float YawOf(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// The centre of a UI element in screen pixels.
glm::vec2 ScreenCentre(const engine::RectTransform& rect) {
    glm::vec3 sum{0.0f};
    for (const glm::vec3& corner : rect.WorldCorners()) sum += corner;
    return {sum.x / 4.0f, sum.y / 4.0f};
}

}  // namespace

float AimError(const LevelController& level, const Slingshot& slingshot) {
    const engine::Transform& fire = slingshot.FirePoint()->GetTransform();
    const glm::vec3 from = fire.Position();
    const Car* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<Car>& ref : level.Cars()) {
        const Car* car = ref.Get();
        if (!car || car->IsBroken() || !car->GetGameObject().ActiveInHierarchy()) continue;
        const glm::vec3 at = car->GetTransform().Position();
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
    if (error > 180.0f) error -= 360.0f;
    if (error < -180.0f) error += 360.0f;
    return error;
}

std::optional<glm::vec2> UpgradeToBuy() {
    const SaveLoadData* data = SLS::Data();
    if (!data) return std::nullopt;
    const int coins = data->Game.Coins.Value();
    const UpgradeButtonUI* best = nullptr;
    int bestLevel = std::numeric_limits<int>::max();
    for (const UpgradeButtonUI* button : engine::FindObjectsOfType<UpgradeButtonUI>()) {
        const UpgradeData* upgrade = button->UpgradeData();
        if (!upgrade || !button->GetGameObject().ActiveInHierarchy() || button->IsMaxUpgradeLevel()) continue;
        if (upgrade->Cost.Value() > coins) continue;
        const int level = upgrade->Level.Value();
        // Ties go to the upgrade listed first (Mass, Power, Size).
        if (level < bestLevel || (level == bestLevel && best && button->upgradeType < best->upgradeType)) {
            best = button;
            bestLevel = level;
        }
    }
    if (!best) return std::nullopt;
    const auto* rect = best->GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    return ScreenCentre(*rect);
}

bool TapPhaseActive() {
    for (const FinishAreaTrigger* trigger : engine::FindObjectsOfType<FinishAreaTrigger>())
        if (trigger->IsTapping()) return true;
    return false;
}

bool RewardPaid() {
    const MenuUI* menu = MenuUI::Instance();
    const Norvex::UI::WinUI* win = menu ? menu->winUI.Get() : nullptr;
    if (!win) return true;
    const auto* reward = dynamic_cast<const RewardWinUI*>(win->rewardWinUI.Get());
    return !reward || reward->RewardPaid();
}

}  // namespace BotMoves
