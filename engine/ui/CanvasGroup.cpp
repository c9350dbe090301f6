/*
 * Works out how nested canvas groups affect one element. StateAt climbs from the element towards
 * the root, collecting enabled groups, then folds them back down through Combine; with no group
 * found, the default state stands.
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
    // Collect the chain first: groups combine from the top down. Buttons ask every frame, so the
    // chain sits on the stack unless it is unusually long.
    constexpr std::size_t Inline = 16;
    const CanvasGroup* inlineChain[Inline];
    std::vector<const CanvasGroup*> longChain;
    std::size_t length = 0;
    auto add = [&](const CanvasGroup* group) {
        if (length < Inline) inlineChain[length] = group;
        else {
            // Runs once, when the 17th group arrives: the 16 on the stack are copied over so the
            // vector holds the chain from its start.
            if (longChain.empty()) longChain.assign(inlineChain, inlineChain + Inline);
            longChain.push_back(group);
        }
        ++length;
    };
    for (const Transform* t = &transform; t; t = t->Parent()) {
        bool stop = false;
        const auto& components = t->GetGameObject().Components();
        // Goes backwards because the chain is gathered bottom-up, so an object's earlier
        // components count as above its later ones.
        for (auto it = components.rbegin(); it != components.rend(); ++it) {
            const auto* group = dynamic_cast<const CanvasGroup*>(it->get());
            if (!group || !group->Enabled()) continue;
            add(group);
            // Whatever lies higher would be discarded by Combine anyway, so the climb can end.
            if (group->ignoreParentGroups) { stop = true; break; }
        }
        if (stop) break;
    }
    const CanvasGroup* const* chain = length <= Inline ? inlineChain : longChain.data();
    GroupState state;
    // Runs from the highest group to the lowest: alpha 0.5 above 0.8 gives 0.4.
    for (std::size_t i = length; i-- > 0;) state = chain[i]->Combine(state);
    return state;
}

}  // namespace engine
