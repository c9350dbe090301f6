#pragma once
// Placement of a game object: parent, children in order, local and world position,
// rotation and scale. Euler angles are in degrees, applied z, then x, then y (y up).

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

/// Space of a relative operation.
enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& p);
    glm::quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& s);
    /// Local Euler angles in degrees, each in [0, 360).
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    /// World Euler angles in degrees, each in [0, 360).
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    /// Sets world position and rotation together (one invalidation).
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    /// World scale, ignoring shear.
    glm::vec3 LossyScale() const;

    /// Local to world matrix; cached until this transform or a parent changes.
    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    /// World +z, +x and +y of this transform.
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    /// Rotates by Euler angles (degrees) in the given space.
    void Rotate(const glm::vec3& degrees, Space space = Space::Self);
    /// Moves by an offset in the given space.
    void Translate(const glm::vec3& offset, Space space = Space::Self);
    /// Turns +z toward `target`.
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});

    /// The parent, or nullptr for a root.
    Transform* Parent() const { return parent; }
    /// Re-parents; with `worldPositionStays` the world placement is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children.size(); }
    Transform* GetChild(std::size_t i) const { return children[i]; }
    const std::vector<Transform*>& Children() const { return children; }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    /// Child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    /// The topmost ancestor.
    Transform* Root();
    bool IsChildOf(const Transform* other) const;

    /// Grows whenever the world placement of this transform changes (its own or a parent's).
    std::uint64_t ChangeVersion() const { return version; }

    /// Euler angles (degrees, z then x then y) to a rotation.
    static glm::quat FromEuler(const glm::vec3& degrees);
    /// A rotation to Euler angles (degrees, each in [0, 360)).
    static glm::vec3 ToEuler(const glm::quat& q);

private:
    friend class GameObject;
    friend class Runtime;
    void Invalidate();
    void DetachFromParent();

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    mutable glm::mat4 world{1.0f};
    mutable bool dirty = true;
    std::uint64_t version = 1;
};

}  // namespace engine
