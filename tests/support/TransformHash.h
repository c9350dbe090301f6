#pragma once
// The state of every object a runtime holds, as one number: the exact bits of each object's
// name, active flag, world position, rotation and scale (and, on screen elements, the anchored
// position and size), in hierarchy order over every loaded scene and the surviving one. Two
// runs that should be the same run give the same hash; DescribeTransforms shows where two
// that are not differ.

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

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
inline std::vector<TransformState> CollectTransforms(const engine::Runtime& runtime) {
    std::vector<TransformState> states;
    runtime.ForEachObject(true, [&](engine::GameObject& object) {
        const engine::Transform& transform = object.GetTransform();
        TransformState state;
        state.name = object.Name();
        state.active = object.ActiveSelf();
        state.position = transform.Position();
        state.rotation = transform.Rotation();
        state.scale = transform.LocalScale();
        if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform)) {
            state.anchoredPosition = rect->AnchoredPosition();
            state.sizeDelta = rect->SizeDelta();
        }
        states.push_back(std::move(state));
        return true;
    });
    return states;
}

/// FNV-1a over the exact bits of every object's state (so -0 and 0, or one ulp, differ).
inline std::uint64_t HashTransforms(const engine::Runtime& runtime) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    for (const TransformState& s : CollectTransforms(runtime)) {
        mix(s.name.data(), s.name.size());
        const unsigned char active = s.active ? 1 : 0;
        mix(&active, 1);
        float numbers[] = {s.position.x, s.position.y, s.position.z, s.rotation.w, s.rotation.x, s.rotation.y, s.rotation.z,
                           s.scale.x, s.scale.y, s.scale.z, s.anchoredPosition.x, s.anchoredPosition.y,
                           s.sizeDelta.x, s.sizeDelta.y};
        mix(numbers, sizeof numbers);
    }
    return hash;
}

/// One line per object, for a message that shows the first object two runs disagree on.
inline std::vector<std::string> DescribeTransforms(const engine::Runtime& runtime) {
    std::vector<std::string> lines;
    for (const TransformState& s : CollectTransforms(runtime)) {
        std::ostringstream line;
        line.precision(9);
        line << s.name << (s.active ? "" : " (inactive)") << " at " << s.position.x << ' ' << s.position.y << ' '
             << s.position.z << " turned " << s.rotation.w << ' ' << s.rotation.x << ' ' << s.rotation.y << ' '
             << s.rotation.z << " scaled " << s.scale.x << ' ' << s.scale.y << ' ' << s.scale.z << " anchored "
             << s.anchoredPosition.x << ' ' << s.anchoredPosition.y << " sized " << s.sizeDelta.x << ' ' << s.sizeDelta.y;
        lines.push_back(line.str());
    }
    return lines;
}

}  // namespace testsupport
