/*
 * Places an object in a tree by local position, rotation and scale, and derives world values from
 * them on demand. Setters change the local values, converting world input through the parent, then
 * call Invalidate, which marks the whole subtree stale; LocalToWorld rebuilds a matrix at its next
 * read. Re-parenting also keeps scene ownership and root lists in step: a transform without a
 * parent is listed by its scene, one with a parent by that parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // Float rounding can land on 360 itself, as a tiny negative plus 360 does. Such values become
    // 0, keeping the result below 360.
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}
}  // namespace

// Copies only the local placement; the copy starts with no parent, no children and a stale matrix.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition(other.localPosition),
      localRotation(other.localRotation),
      localScale(other.localScale) {}

Transform::~Transform() {
    // A transform freed while still linked (a tree freed in any order, at shutdown) takes
    // itself out of its parent and lets go of its children, so no link is left dangling.
    if (parent) {
        auto& siblings = parent->children;
        auto it = std::find(siblings.rbegin(), siblings.rend(), this);
        if (it != siblings.rend()) siblings.erase(std::next(it).base());
    }
    for (Transform* c : children) c->parent = nullptr;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition = p;
    Invalidate();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation = glm::normalize(q);
    Invalidate();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale = s;
    Invalidate();
}
glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }
void Transform::SetPosition(const glm::vec3& p) {
    localPosition = parent ? glm::vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(p, 1.0f)) : p;
    Invalidate();
}
// Walks up the chain on each call rather than reading the cached matrix, whose columns also carry
// scale.
glm::quat Transform::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
void Transform::SetRotation(const glm::quat& q) {
    localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * q : q);
    Invalidate();
}
glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    if (parent) {
        localPosition = glm::vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(p, 1.0f));
        localRotation = glm::normalize(glm::inverse(parent->Rotation()) * q);
    } else {
        localPosition = p;
        localRotation = glm::normalize(q);
    }
    Invalidate();
}
glm::vec3 Transform::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty) {
        glm::mat4 local = glm::mat4_cast(localRotation);
        // Scaling the columns makes scale act first, then rotation, then position.
        local[0] *= localScale.x;
        local[1] *= localScale.y;
        local[2] *= localScale.z;
        local[3] = glm::vec4(localPosition, 1.0f);
        world = parent ? parent->LocalToWorld() * local : local;
        dirty = false;
    }
    return world;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1.0f)); }
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(p, 1.0f));
}
// Uses rotation only, so scale and position have no effect and the vector keeps its length.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return Rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(Rotation()) * d; }
glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::Rotate(const glm::vec3& degrees, Space space) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(localRotation * FromEuler(degrees));
    else SetRotation(FromEuler(degrees) * Rotation());
}

void Transform::Translate(const glm::vec3& offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - Position();
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 u = up;
    // With dir within about 0.8 degrees of up or its opposite, no side axis can be derived, so
    // world z stands in.
    if (std::abs(glm::dot(dir, glm::normalize(u))) > 0.9999f) u = glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(dir, u));
}

std::size_t Transform::SiblingIndex() const {
    if (parent) {
        auto it = std::find(parent->children.begin(), parent->children.end(), this);
        return static_cast<std::size_t>(it - parent->children.begin());
    }
    Scene* s = GetGameObject().GetScene();
    if (!s) return 0;
    const auto& roots = s->RootObjects();
    auto it = std::find(roots.begin(), roots.end(), &GetGameObject());
    return static_cast<std::size_t>(it - roots.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (parent) {
        auto& list = parent->children;
        auto it = std::find(list.begin(), list.end(), this);
        if (it == list.end()) return;
        // The index counts positions after removal: in {A, B, C}, moving A to 1 gives {B, A, C}.
        list.erase(it);
        index = std::min(index, list.size());
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
    } else if (Scene* s = GetGameObject().GetScene()) {
        GameObject& self = GetGameObject();
        if (self.rootSlot >= s->roots.size() || s->roots[self.rootSlot] != &self) return;
        // Removed before inserting, or the object would be listed twice; InsertRoot closes the
        // hole this may leave.
        s->RemoveRoot(&self);
        s->InsertRoot(&self, index);
    }
}

// Takes the first child of each name and never goes back to try a namesake. An empty path returns
// this transform, and "a/" finds the same child as "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* c : at->children)
            if (c->GetGameObject().Name() == head) { next = c; break; }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at itself, so a transform counts as its own child; SetParent relies on this to refuse
    // itself as parent.
    for (const Transform* t = this; t; t = t->parent)
        if (t == other) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (parent) {
        // Searched from the back: children are usually taken out last first (a tree freed).
        auto& list = parent->children;
        auto it = std::find(list.rbegin(), list.rend(), this);
        if (it != list.rend()) list.erase(std::next(it).base());
        parent = nullptr;
    } else if (Scene* s = GetGameObject().GetScene()) {
        s->RemoveRoot(&GetGameObject());
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    GameObject& self = GetGameObject();
    Runtime* rt = Runtime::CurrentOrNull();
    if (rt && !rt->MayReparent(self, newParent)) return;
    const bool leavesTeardown = self.teardown != GameObject::Teardown::None;
    const bool wasActive = self.ActiveInHierarchy();
    // World placement is read while the old parent is still linked; after detaching, that parent's
    // share would be lost.
    const glm::vec3 pos = Position();
    const glm::quat rot = Rotation();
    const glm::vec3 scale = LossyScale();

    DetachFromParent();
    Scene* from = self.GetScene();
    Scene* to = newParent ? newParent->GetGameObject().GetScene() : from;
    if (from && to && from != to) {
        // The subtree changes owner: every object below moves into the new parent's scene.
        self.VisitTree(true, [&](const GameObject& go) {
            if (auto owned = from->Release(const_cast<GameObject*>(&go))) to->Adopt(std::move(owned));
            return true;
        });
        // Adopt found no parent on the moved object, since it was just detached, and listed it as
        // a root; it belongs under newParent instead. Objects below it kept their parents and were
        // not listed.
        to->RemoveRoot(&self);
    }
    parent = newParent;
    if (parent) parent->children.push_back(this);
    else if (Scene* s = self.GetScene()) s->AddRoot(&self);

    if (worldPositionStays) {
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // World scale divided by the parent's gives the local one: 2 under a parent of 4 becomes
        // 0.5. A zero parent axis can't be divided by, so the world value is kept there.
        localScale = glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                               parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                               parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
        // The invalidation in this call also covers the scale written directly above.
        SetPositionAndRotation(pos, rot);
    } else {
        Invalidate();
    }
    if (rt && leavesTeardown) rt->OnLeftTeardown(self);
    if (rt && wasActive != self.ActiveInHierarchy()) rt->OnActiveChanged(self);
}

void Transform::Invalidate() {
    dirty = true;
    ++version;
    // Goes on below transforms that are already stale, because each version must grow on every
    // change.
    for (Transform* c : children) c->Invalidate();
}

// ToEuler reads matrix entries that hold only for this y * x * z product, so the two must change
// together.
glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[column][row]
    // This entry is -sin(x); rounding can push it just past 1, where asin gives NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        // asin keeps x within -90 to 90, so angles may read back as an equal rotation: (120, 0, 0)
        // returns (60, 180, 180).
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90, y and z turn about the same axis, so z is set to 0 and y takes the
        // whole turn.
        z = 0.0f;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}


}  // namespace engine
