#pragma once
// A capsule collider: a cylinder with hemispherical caps; the height includes the caps.

#include "engine/physics/AxialCollider.h"

namespace engine {

class CapsuleCollider final : public AxialCollider {
public:
    CapsuleCollider() : AxialCollider(ColliderShape::Kind::Capsule, 2.0f) {}
};

}  // namespace engine
