/*
 * Each function pairs a getter and a setter for one UI property and passes them to Bound, which
 * builds a ValueTween, ties it to the component's lifeline and launches it. The getter supplies
 * the start value unless From gave one, and the setter receives each blended value.
 */
#include "engine/tween/UiTweens.h"

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tween {

namespace {
template <class T, class Get, class Set>
Tweener Bound(const Object& target, Get get, Set set, const T& to, float duration) {
    auto state = std::make_shared<ValueTween<T>>(get, set, to);
    // The lambdas hold raw component pointers. Goto checks this lifeline before it reads or
    // writes, so they are not called once the component is destroyed.
    state->target = target.Life();
    return Launch(std::move(state), duration);
}

// One anchored axis; the other is read when each step is written.
Tweener AnchorAxis(RectTransform& rect, int axis, float to, float duration) {
    RectTransform* r = &rect;
    return Bound<float>(
        rect, [r, axis] { return r->AnchoredPosition()[axis]; },
        [r, axis](const float& v) {
            // Rereading the position lets an x and a y tween run together: from (10, 40), x writes
            // (12, 40), then y writes (12, 44).
            glm::vec2 p = r->AnchoredPosition();
            p[axis] = v;
            r->SetAnchoredPosition(p);
        },
        to, duration);
}
}  // namespace

// The type needs its namespace here, because this function's name hides it.
Tweener Color(Graphic& graphic, const engine::Color& to, float duration) {
    Graphic* g = &graphic;
    return Bound<engine::Color>(
        graphic, [g] { return g->Color(); }, [g](const engine::Color& c) { g->SetColor(c); }, to, duration);
}

Tweener Fade(Graphic& graphic, float to, float duration) {
    Graphic* g = &graphic;
    return Bound<float>(
        graphic, [g] { return g->Color().a; }, [g](const float& a) { g->SetAlpha(a); }, to, duration);
}

Tweener Fade(CanvasGroup& group, float to, float duration) {
    CanvasGroup* g = &group;
    return Bound<float>(
        group, [g] { return g->Alpha(); }, [g](const float& a) { g->SetAlpha(a); }, to, duration);
}

// An overshooting ease passes the setter values beyond the target, for example 1.1 on the way from
// 0 to 1.
Tweener FillAmount(UiImage& image, float to, float duration) {
    UiImage* i = &image;
    return Bound<float>(
        image, [i] { return i->FillAmount(); }, [i](const float& v) { i->SetFillAmount(v); }, to, duration);
}

// Both axes are written in each step, so an AnchorPosX or AnchorPosY tween on the same element
// would compete with this one.
Tweener AnchorPos(RectTransform& rect, const glm::vec2& to, float duration) {
    RectTransform* r = &rect;
    return Bound<glm::vec2>(
        rect, [r] { return r->AnchoredPosition(); }, [r](const glm::vec2& p) { r->SetAnchoredPosition(p); }, to,
        duration);
}

Tweener AnchorPosX(RectTransform& rect, float to, float duration) { return AnchorAxis(rect, 0, to, duration); }

Tweener AnchorPosY(RectTransform& rect, float to, float duration) { return AnchorAxis(rect, 1, to, duration); }

}  // namespace engine::Tween
