/*
 * Reorders the inherited `parts` by distance from a randomly drawn screen point, nearest first.
 */
#include "game/ui/FaderWaveSquareAnimation.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

void FaderWaveSquareAnimation::OrderParts() {
    const glm::vec2 point{static_cast<float>(engine::Random::Range(0, engine::Screen::Width())),
                          static_cast<float>(engine::Random::Range(0, engine::Screen::Height()))};
    OrderFrom(point);
}

void FaderWaveSquareAnimation::OrderFrom(glm::vec2 point) {
    auto distance = [point](const engine::Ref<engine::UiImage>& part) {
        // A missing square counts as distance 0, so empty entries sort to the front instead of
        // being dereferenced.
        if (!part) return 0.0f;
        const glm::vec3 at = part->GetTransform().Position();
        return glm::distance(glm::vec2(at.x, at.y), point);
    };
    std::vector<std::pair<float, engine::Ref<engine::UiImage>>> keyed;
    keyed.reserve(parts.size());
    // Each distance is worked out once, before the sort, and stored beside its square. `keyed` has
    // as many entries as `parts`, so the copy back can share one index.
    for (const engine::Ref<engine::UiImage>& part : parts) keyed.emplace_back(distance(part), part);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i] = keyed[i].second;
}
