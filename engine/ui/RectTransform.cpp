/*
 * Places a rectangle by turning anchors, pivot, anchoredPosition and sizeDelta into the local
 * position of the base Transform. Setters store their value and run ApplyLayout against the
 * parent's current rectangle, which is itself computed up the chain of RectTransform parents.
 * appliedLocal remembers the position last written, so a later difference from LocalPosition() is
 * recognised as a direct move and folded into anchoredPosition instead of being overwritten.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

// Reads AnchoredPosition() rather than the field, so a direct move not yet adopted is carried
// over. applied stays false in the copy, so its first layout does not mistake its starting
// position for such a move.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin(other.anchorMin),
      anchorMax(other.anchorMax),
      pivot(other.pivot),
      anchoredPosition(other.AnchoredPosition()),
      sizeDelta(other.sizeDelta) {}

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    return go->AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(glm::vec2 value) { SetAnchors(value, anchorMax); }
void RectTransform::SetAnchorMax(glm::vec2 value) { SetAnchors(anchorMin, value); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    AdoptExternalMove();
    anchorMin = min;
    anchorMax = max;
    ApplyLayout(ParentRectValue());
}

void RectTransform::SetPivot(glm::vec2 value) {
    AdoptExternalMove();
    pivot = value;
    ApplyLayout(ParentRectValue());
}

glm::vec2 RectTransform::AnchoredPosition() const {
    if (!applied) return anchoredPosition;
    // Adds a move still pending: with anchoredPosition 10, appliedLocal 60 and a local position of
    // 65, the result is 15.
    return anchoredPosition + (glm::vec2(LocalPosition()) - appliedLocal);
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    anchoredPosition = value;
    applied = false;  // an explicit position wins over any direct move since the last pass
    ApplyLayout(ParentRectValue());
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    AdoptExternalMove();
    sizeDelta = value;
    ApplyLayout(ParentRectValue());
}

void RectTransform::SetSize(glm::vec2 size) {
    const UiRect parent = ParentRectValue();
    // Inverts RectWithin: for a parent 200 wide, anchors 0.25 to 0.75 and a wanted width of 150,
    // sizeDelta becomes 150 - 100 = 50.
    SetSizeDelta(size - parent.size * (anchorMax - anchorMin));
}

// Writes the fields directly so that layout runs once, with all of them in place. The last call
// clears applied, so a pending direct move is dropped.
void RectTransform::FillParent() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    sizeDelta = glm::vec2(0.0f);
    SetAnchoredPosition(glm::vec2(0.0f));
}

UiRect RectTransform::Rect() const { return RectWithin(ParentRectValue()); }

UiRect RectTransform::RectWithin(const UiRect& parentRect) const {
    const glm::vec2 size = parentRect.size * (anchorMax - anchorMin) + sizeDelta;
    // The pivot is the local origin: size 100 x 40 with pivot 0.5 starts at (-50, -20).
    return {-pivot * size, size};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const UiRect r = Rect();
    const glm::mat4& m = LocalToWorld();
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    const glm::vec2 hi = r.Max();
    return {at(r.min.x, r.min.y), at(r.min.x, hi.y), at(hi.x, hi.y), at(hi.x, r.min.y)};
}

glm::vec2 RectTransform::WorldToLocalPoint(glm::vec2 world) const {
    // UI lies in its local z = 0 plane; for flat UI (rotation about z only) this is exact.
    return glm::vec2(glm::inverse(LocalToWorld()) * glm::vec4(world, 0.0f, 1.0f));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    return Rect().Contains(WorldToLocalPoint(screenPoint));
}

RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

void RectTransform::ApplyLayout(const UiRect& parentRect) {
    AdoptExternalMove();
    const glm::vec2 local = AnchorReference(parentRect) + anchoredPosition;
    const glm::vec3 current = LocalPosition();
    // Only x and y belong to the layout; z is passed through, and an unchanged position is not
    // written again.
    if (current.x != local.x || current.y != local.y) SetLocalPosition({local.x, local.y, current.z});
    appliedLocal = local;
    applied = true;
}

UiRect RectTransform::ParentRectValue() const {
    // A root element (or one under a plain Transform) hangs from a zero-size point at its
    // parent's origin, so its anchored position is its local position.
    if (const RectTransform* parent = ParentRect()) return parent->Rect();
    return {};
}

glm::vec2 RectTransform::AnchorReference(const UiRect& parentRect) const {
    // The pivot also picks the point between separate anchors: with parent min -100, size 200 and
    // anchors 0.25 to 0.75, pivot 0 gives -50 and pivot 0.5 gives 0.
    return parentRect.min + parentRect.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::AdoptExternalMove() {
    if (!applied) return;
    anchoredPosition += glm::vec2(LocalPosition()) - appliedLocal;
    // Resetting the reference keeps one move from being added twice, since setters call this and
    // then ApplyLayout calls it again.
    appliedLocal = glm::vec2(LocalPosition());
}

}  // namespace engine
