/*
 * Turns a hit's energy and sideways offset into a clamped multiplier for joint strength.
 */
#include "game/gameplay/traffic/HitBrace.h"

#include <algorithm>
#include <cmath>

float HitBrace::Factor(float mass, float speed, float offCentre) const {
    if (fullSpeed <= 0.0f) return 1.0f;
    const float energy = std::max(mass, 0.0f) * speed * speed;
    const float full = fullMass * fullSpeed * fullSpeed;
    const float factor = energy > 0.0f ? full / energy : braceMinMax.y;
    const float off = std::clamp(offCentre, 0.0f, 1.0f);
    // A full hit of mass 1 at speed 10 against one at speed 5 gives 100 / 25 = 4; glancingBrace
    // 0.5 at offCentre 1 makes it 6 before clamping.
    return std::clamp(factor * (1.0f + std::max(glancingBrace, 0.0f) * off * off), braceMinMax.x, braceMinMax.y);
}

float HitBrace::OffCentre(float dx, float halfWidth) {
    if (!(halfWidth > 0.0f)) return 0.0f;
    return std::clamp(std::abs(dx) / halfWidth, 0.0f, 1.0f);
}
