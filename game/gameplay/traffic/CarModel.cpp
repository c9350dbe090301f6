/*
 * Collects the model's wheels, breakable parts and joints into lists of Refs, replacing the old
 * contents so that a repeated call adds no duplicates.
 */
#include "game/gameplay/traffic/CarModel.h"

#include "engine/core/GameObject.h"
#include "game/core/Extensions.h"
#include "game/gameplay/traffic/CarBreakablePart.h"

namespace {

template <class T>
std::vector<engine::Ref<T>> Refs(const std::vector<T*>& found) {
    return {found.begin(), found.end()};
}

std::vector<engine::Ref<engine::FixedJoint>> JointsBelow(const engine::Transform* holder) {
    if (!holder) return {};
    return Refs(holder->GetGameObject().GetComponentsInChildren<engine::FixedJoint>(true));
}

}  // namespace

void CarModel::FillArrays() {
    // Cleared separately because a missing holder skips the assignment below; JointsBelow returns
    // an empty list in that case.
    wheels.clear();
    if (engine::Transform* holder = wheelsHolder.Get())
        wheels = Refs(Extensions::GetComponentsInChildrenWithoutParent<engine::Transform>(*holder, true));
    bodiesPart = Refs(GetGameObject().GetComponentsInChildren<CarBreakablePart>(true));
    glasses = JointsBelow(glassesHolder.Get());
    bodies = JointsBelow(bodiesHolder.Get());
}
