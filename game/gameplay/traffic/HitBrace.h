#pragma once
// How hard a hit a car's joints are braced for. A car's break forces are authored for a full
// hit: a wheel of fullMass launched at fullSpeed. A hit carrying less energy (a weak launch)
// leaves the joints stronger in proportion, so fewer parts come loose and fewer coins pay;
// one carrying more (a heavier or faster wheel) leaves them weaker. A hit at the car's side
// glances off: it is braced more than one at the car's centre line, so aiming at a car pays.
// The factor stays within braceMinMax so the physics keeps the last word.

#include <glm/vec2.hpp>

struct HitBrace {
    /// Speed of the full hit (units per second); 0 or less: every hit counts as full.
    float fullSpeed = 0.0f;
    /// Mass of the wheel of the full hit.
    float fullMass = 1.0f;
    /// Smallest and largest factor of the authored break forces.
    glm::vec2 braceMinMax{1.0f, 1.0f};
    /// Extra bracing of a hit at the car's side: the energy factor is multiplied by
    /// 1 + glancingBrace x offCentre², so a square hit is braced by energy alone.
    float glancingBrace = 0.0f;

    /// The factor of the authored break forces for a hitter of `mass` whose hit carries `speed`,
    /// `offCentre` from the car's centre line (0: on it, 1: at its side or beyond): the full
    /// hit's kinetic energy over this one's, times the glancing term, within braceMinMax.
    float Factor(float mass, float speed, float offCentre = 0.0f) const;
    /// How far off a car's centre line a hitter at sideways distance `dx` strikes it, for a car
    /// `halfWidth` wide on each side: |dx| / halfWidth within [0, 1] (0 for a car of no width).
    static float OffCentre(float dx, float halfWidth);
};
