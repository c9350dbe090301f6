/*
 * Copies a runtime's objects into plain TransformState records, then either folds them into one
 * 64-bit number or prints them as text. The hash and the description both start from
 * CollectTransforms, so they cover the same fields in the same object order.
 */
#include "engine/platform/StateHash.h"

#include <cstdio>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<TransformState> CollectTransforms(const Runtime& runtime) {
    std::vector<TransformState> states;
    runtime.ForEachObject(true, [&](GameObject& object) {
        const Transform& transform = object.GetTransform();
        TransformState state;
        state.name = object.Name();
        state.active = object.ActiveSelf();
        state.position = transform.Position();
        state.rotation = transform.Rotation();
        state.scale = transform.LocalScale();
        // Other transforms keep the zero defaults, so each record feeds the same number of floats
        // to the hash.
        if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) {
            state.anchoredPosition = rect->AnchoredPosition();
            state.sizeDelta = rect->SizeDelta();
        }
        states.push_back(std::move(state));
        return true;
    });
    return states;
}

std::uint64_t HashTransforms(const Runtime& runtime) {
    std::uint64_t hash = 14695981039346656037ull;
    // Carries `hash` on from call to call, so the order of the mix calls is part of the result;
    // the multiplication wraps at 64 bits by design.
    const auto mix = [&](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    for (const TransformState& s : CollectTransforms(runtime)) {
        mix(s.name.data(), s.name.size());
        const unsigned char active = s.active ? 1 : 0;
        mix(&active, 1);
        // Packs 14 floats (56 bytes) with no padding between them, so no stray bytes reach the
        // hash. Adding or reordering a value changes the hashes already kept in files.
        const float numbers[] = {s.position.x, s.position.y, s.position.z, s.rotation.w, s.rotation.x, s.rotation.y,
                                 s.rotation.z, s.scale.x, s.scale.y, s.scale.z, s.anchoredPosition.x, s.anchoredPosition.y,
                                 s.sizeDelta.x, s.sizeDelta.y};
        mix(numbers, sizeof numbers);
    }
    return hash;
}

std::string HashText(std::uint64_t hash) {
    // Sixteen digits and the terminator; 255 becomes 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::vector<std::string> DescribeTransforms(const Runtime& runtime) {
    std::vector<std::string> lines;
    for (const TransformState& s : CollectTransforms(runtime)) {
        std::ostringstream line;
        // Nine significant digits are enough to tell any two different finite floats apart.
        line.precision(9);
        line << s.name << (s.active ? "" : " (inactive)") << " at " << s.position.x << ' ' << s.position.y << ' '
             << s.position.z << " turned " << s.rotation.w << ' ' << s.rotation.x << ' ' << s.rotation.y << ' '
             << s.rotation.z << " scaled " << s.scale.x << ' ' << s.scale.y << ' ' << s.scale.z << " anchored "
             << s.anchoredPosition.x << ' ' << s.anchoredPosition.y << " sized " << s.sizeDelta.x << ' ' << s.sizeDelta.y;
        lines.push_back(line.str());
    }
    return lines;
}

}  // namespace engine
