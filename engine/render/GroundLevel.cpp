/*
 * Tells ground from other surfaces by flatness and height; add every box after Reset() before
 * asking IsGround(), as a later one can lower the floor.
 */
#include "engine/render/GroundLevel.h"

#include <algorithm>

namespace engine {

bool GroundLevel::IsSheet(const Aabb& bounds) {
    if (bounds.IsEmpty()) return false;
    const glm::vec3 size = bounds.Size();
    const float width = std::max(size.x, size.z);
    // A sheet 100 wide may be 0.1 high.
    return width > 0.0f && size.y <= 0.001f * width;
}

void GroundLevel::Reset() { floor = 3.0e38f; }

void GroundLevel::Add(const Aabb& bounds) {
    if (!bounds.IsEmpty()) floor = std::min(floor, bounds.max.y);
}

bool GroundLevel::IsGround(const Aabb& bounds) const { return IsSheet(bounds) && bounds.max.y <= floor + Tolerance; }

}  // namespace engine
