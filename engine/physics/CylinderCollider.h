#pragma once
// A cylinder collider (a wheel, a barrel): flat caps, axis along a local axis.

#include "engine/physics/AxialCollider.h"

namespace engine {

class CylinderCollider final : public AxialCollider {
public:
    CylinderCollider() : AxialCollider(ColliderShape::Kind::Cylinder, 1.0f) {}
};

}  // namespace engine
