#pragma once
// How hard a hit a car's joints are braced for. A car's break forces are authored for a full
// hit: a wheel of fullMass launched at fullSpeed. A hit carrying less energy (a weak launch)
// leaves the joints stronger in proportion, so fewer parts come loose and fewer coins pay;
// one carrying more (a heavier or faster wheel) leaves them weaker. The factor stays within
// braceMinMax so the physics keeps the last word.

#include <glm/vec2.hpp>

struct HitBrace {
    /// Speed of the full hit (units per second); 0 or less: every hit counts as full.
    float fullSpeed = 0.0f;
    /// Mass of the wheel of the full hit.
    float fullMass = 1.0f;
    /// Smallest and largest factor of the authored break forces.
    glm::vec2 braceMinMax{1.0f, 1.0f};

    /// The factor of the authored break forces for a hitter of `mass` whose hit carries `speed`:
    /// the full hit's kinetic energy over this one's, within braceMinMax.
    float Factor(float mass, float speed) const;
};
