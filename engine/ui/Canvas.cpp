/*
 * Tracks the enabled canvases, puts the root ones in draw order and fits each root's tree to the
 * screen. Enabling a canvas lists it and stamps a sequence number that settles equal sort orders.
 * A layout pass first pins the root to the screen, then walks down the tree, and the size and
 * point conversions use the same scale factor as that pass.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/gl/CanvasOverlay.h"

namespace engine {

namespace {

// Holds raw pointers it does not own, so a canvas must leave the list before it is gone.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
std::uint64_t nextEnableSequence = 1;

// Top-down: an element's rectangle depends only on its parent's, so one walk settles all.
void LayoutTree(Transform& node, const UiRect& parentRect) {
    GameObject& go = node.GetGameObject();
    // An inactive object ends the walk here, so its whole subtree keeps its last layout.
    if (!go.ActiveSelf()) return;
    // Stays a default UiRect under a plain Transform, so the children do not inherit the rectangle
    // from further up.
    UiRect own;
    if (auto* rect = dynamic_cast<RectTransform*>(&node)) {
        rect->ApplyLayout(parentRect);
        own = rect->RectWithin(parentRect);
        // Groups run before the walk goes down, because they re-anchor the children that the
        // recursion then lays out.
        for (LayoutGroup* group : go.GetComponents<LayoutGroup>())
            if (group->Enabled()) group->Arrange(*rect, own);
    }
    for (Transform* child : node.Children()) LayoutTree(*child, own);
}

}  // namespace

// Repeats the removal done in OnDisable, so no dangling pointer stays listed if that did not run.
Canvas::~Canvas() {
    auto& list = EnabledCanvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Canvas* Canvas::Create(std::string name) {
    GameObject* go = GameObject::Create(std::move(name));
    go->AddComponent<RectTransform>();
    return go->AddComponent<Canvas>();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    CollectRootCanvases(roots);
    return roots;
}

void Canvas::CollectRootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    const auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->enableSequence < b->enableSequence;
    };
    // Insertion keeps the order without the scratch memory a stable sort takes; there are few roots.
    for (Canvas* c : EnabledCanvases()) {
        if (!c->IsRoot()) continue;
        out.push_back(c);
        // Moves the new canvas forward past those that draw after it: with sort orders 0, 5 and
        // then 2, the 2 swaps with 5 and stops at 0.
        for (std::size_t i = out.size() - 1; i > 0 && before(out[i], out[i - 1]); --i) std::swap(out[i - 1], out[i]);
    }
}

float Canvas::ScaleFactor() const {
    const glm::vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // A reference side of zero or less has no usable ratio or logarithm, so the canvas falls back
    // to one pixel per unit.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For a 720x1280 reference on a 1440x1280 screen the logs are 1 and 0: match 0 gives 2, match
    // 1 gives 1 and match 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::Size() const {
    return glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) / ScaleFactor();
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const { return screenPoint / ScaleFactor(); }

bool Canvas::IsRoot() const {
    // Starts at the parent, since the canvas would otherwise find itself.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->GetGameObject().GetComponent<Canvas>()) return false;
    return true;
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

void Canvas::UpdateLayout() {
    RectTransform* root = GetRectTransform();
    if (!root || !IsRoot()) return;
    const float scale = ScaleFactor();
    const glm::vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // Setters only where something changed: each one invalidates the whole tree below.
    if (root->LocalScale() != glm::vec3(scale, scale, 1.0f)) root->SetLocalScale({scale, scale, 1.0f});
    if (root->LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) root->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (root->AnchorMin() != glm::vec2(0.5f) || root->AnchorMax() != glm::vec2(0.5f))
        root->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    if (root->Pivot() != glm::vec2(0.5f)) root->SetPivot(glm::vec2(0.5f));
    // The size is in canvas units but the position in pixels, as the scale acts on the size only:
    // a 1440x2560 screen at scale 2 gives size 720x1280 and position (720, 1280).
    if (root->SizeDelta() != screen / scale) root->SetSizeDelta(screen / scale);
    if (root->AnchoredPosition() != screen * 0.5f) root->SetAnchoredPosition(screen * 0.5f);
    LayoutTree(*root, UiRect{});
}

void Canvas::OnEnable() {
    auto& list = EnabledCanvases();
    // A second entry would make the canvas be laid out and collected twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    enableSequence = nextEnableSequence++;
    InstallCanvasOverlay();
    EventSystem::Current();  // it lays the canvases out every frame, whether or not they are drawn
}

void Canvas::OnDisable() {
    auto& list = EnabledCanvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
