/*
 * Folds nested canvas groups into one alpha and two flags: StateAt gathers the enabled groups
 * upwards from a transform, then applies Combine from the topmost down.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

GroupState CanvasGroup::Combine(const GroupState& above) const {
    const GroupState base = ignoreParentGroups ? GroupState{} : above;
    return {base.alpha * alpha, base.interactable && interactable, base.blocksRaycasts && blocksRaycasts};
}

GroupState CanvasGroup::StateAt(const Transform& transform) {
    // Collect the chain first: groups combine from the top down.
    std::vector<const CanvasGroup*> chain;
    for (const Transform* t = &transform; t; t = t->Parent()) {
        bool stop = false;
        const std::vector<CanvasGroup*> groups = t->GetGameObject().GetComponents<CanvasGroup>();
        // Reversed here and again below, so groups on one object combine in component order.
        for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
            if (!(*it)->Enabled()) continue;
            chain.push_back(*it);
            // Combine would discard whatever lies above this group, so the climb can end.
            if ((*it)->ignoreParentGroups) { stop = true; break; }
        }
        if (stop) break;
    }
    GroupState state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = (*it)->Combine(state);
    return state;
}

}  // namespace engine
