/*
 * Recurses through a canvas's active objects, folding enabled groups into a running state and
 * handing it to the callback with each enabled graphic.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void Walk(Transform& node, GroupState state, const std::function<void(const CanvasElement&)>& visit) {
    GameObject& go = node.GetGameObject();
    if (!go.ActiveSelf()) return;
    // Groups on the object are folded in before its graphics are visited, so component order
    // between the two does not matter. The state is a by-value copy, so siblings are unaffected.
    for (const auto& c : go.Components())
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->Enabled()) state = group->Combine(state);
    if (auto* rect = dynamic_cast<RectTransform*>(&node)) {
        for (const auto& c : go.Components())
            if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->Enabled()) visit({graphic, rect, state});
    }
    for (Transform* child : node.Children()) Walk(*child, state, visit);
}
}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(const CanvasElement&)>& visit) {
    Walk(canvas.GetTransform(), GroupState{}, visit);
}

}  // namespace engine
