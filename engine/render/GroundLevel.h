#pragma once
// The flat surfaces at the bottom of the scene: the ground, the road, markings painted on them.
// Nothing lies under them, so while the sun shines from above they cannot shadow anything, and
// whatever stands on them hides part of them. The renderer therefore leaves them out of the
// shadow map and draws them after the other opaque surfaces, so that no pixel an object covers
// is shaded for the ground first. No flag is needed: a renderer is ground by its shape and place.
//
// The floor is the lowest top of anything drawn, not its lowest point: only a thing wholly under a
// sheet can take the sheet's shadow where it shows. A platform sunk halfway into the field (the
// finish) reaches below the grass, but its sunk half is hidden by the grass itself.

#include "engine/render/Aabb.h"

namespace engine {

class GroundLevel {
public:
    /// How far above the lowest point of the scene a sheet may lie and still be ground (world units).
    static constexpr float Tolerance = 0.05f;

    /// True when `bounds` has next to no height for its width: a horizontal sheet.
    static bool IsSheet(const Aabb& bounds);

    /// Forgets the boxes counted so far.
    void Reset();
    /// Counts the world box of one drawn renderer.
    void Add(const Aabb& bounds);
    /// The lowest top of every box counted (a very large number when there is none).
    float Floor() const { return floor; }
    /// True when `bounds` is a sheet lying at the floor: nothing counted lies wholly under it.
    bool IsGround(const Aabb& bounds) const;

private:
    float floor = 3.0e38f;
};

}  // namespace engine
