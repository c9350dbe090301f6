#include "game/gameplay/traffic/HitBrace.h"

#include <algorithm>

float HitBrace::Factor(float mass, float speed) const {
    if (fullSpeed <= 0.0f) return 1.0f;
    const float energy = std::max(mass, 0.0f) * speed * speed;
    const float full = fullMass * fullSpeed * fullSpeed;
    const float factor = energy > 0.0f ? full / energy : braceMinMax.y;
    return std::clamp(factor, braceMinMax.x, braceMinMax.y);
}
