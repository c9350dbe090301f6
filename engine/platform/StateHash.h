#pragma once
// The state of every object a runtime holds, as one number: the exact bits of each object's
// name, active flag, world position, rotation and scale (and, on screen elements, the anchored
// position and size), in hierarchy order over every loaded scene and the surviving one. Two
// runs that should be the same run give the same hash (the determinism tests, replay files);
// DescribeTransforms shows where two that are not differ.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"

namespace engine {

/// What the hash covers of one object, as plain numbers.
struct TransformState {
    std::string name;
    bool active = false;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{0.0f};
};

/// Every object of `runtime` (inactive ones included), in hierarchy order.
std::vector<TransformState> CollectTransforms(const Runtime& runtime);
/// FNV-1a over the exact bits of every object's state (so -0 and 0, or one ulp, differ).
std::uint64_t HashTransforms(const Runtime& runtime);
/// The hash as 16 hexadecimal digits, the way files keep it.
std::string HashText(std::uint64_t hash);
/// One line per object, for a message that shows the first object two runs disagree on.
std::vector<std::string> DescribeTransforms(const Runtime& runtime);

}  // namespace engine
