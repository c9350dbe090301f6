#include "game/ui/tutorial/BernoulliLemniscate.h"

#include <cmath>

namespace Norvex::UI {

std::vector<glm::vec2> BernoulliLemniscate::GeneratePoint(glm::vec2 center, float distanceFromFocusToCenter) {
    const float a = distanceFromFocusToCenter * 1.41421354f;
    std::vector<glm::vec2> points;
    // The parameter is accumulated in single precision, step by step, so the count of points
    // (63) stays what the hand's timing was tuned for.
    for (float t = 0.0f; t < maxRotateAngle; t += accuracy) {
        const float s = std::sin(t), c = std::cos(t);
        const float d = 1.0f + s * s;
        points.emplace_back(center.x + a * c / d, center.y + a * c * s / d);
    }
    return points;
}

}  // namespace Norvex::UI
