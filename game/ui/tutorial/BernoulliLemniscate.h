#pragma once
// Points of a figure eight (the lemniscate of Bernoulli) around a centre, for a hand that
// traces it: from the right tip, over the upper right lobe, through the centre, round the
// left lobe and back to near the start.

#include <vector>

#include <glm/vec2.hpp>

namespace Norvex::UI {

class BernoulliLemniscate {
public:
    /// The parameter runs from 0 while below this (just short of a full turn, so the last
    /// point does not repeat the first).
    static constexpr float maxRotateAngle = 6.21f;
    /// Step of the parameter between points.
    static constexpr float accuracy = 0.1f;

    /// The curve whose foci lie `distanceFromFocusToCenter` either side of `center`.
    static std::vector<glm::vec2> GeneratePoint(glm::vec2 center, float distanceFromFocusToCenter);
};

}  // namespace Norvex::UI
