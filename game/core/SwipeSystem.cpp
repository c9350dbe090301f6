/*
 * Turns a press and its release into a SwipeData event: the press handler stores the start point,
 * then the release handler measures from it, classifies the movement by the direction table and
 * notifies subscribers.
 */
#include "game/core/SwipeSystem.h"

#include <glm/geometric.hpp>

#include "engine/platform/Input.h"
#include "game/core/InputSystem.h"

const std::array<std::pair<SwipeDirection, glm::vec2>, 8>& SwipeSystem::GetCardinalDirections() {
    // The axes must stay ahead of the diagonals: a pure right movement also scores 1.0 against (1,
    // 1), so with the diagonals first it would come out as UpRight.
    static const std::array<std::pair<SwipeDirection, glm::vec2>, 8> table = {{
        {SwipeDirection::Up, {0.0f, 1.0f}},
        {SwipeDirection::Down, {0.0f, -1.0f}},
        {SwipeDirection::Left, {-1.0f, 0.0f}},
        {SwipeDirection::Right, {1.0f, 0.0f}},
        {SwipeDirection::UpRight, {1.0f, 1.0f}},
        {SwipeDirection::UpLeft, {-1.0f, 1.0f}},
        {SwipeDirection::DownLeft, {-1.0f, -1.0f}},
        {SwipeDirection::DownRight, {1.0f, -1.0f}},
    }};
    return table;
}

SwipeDirection SwipeSystem::GetDirection(glm::vec2 delta) {
    const float length = glm::length(delta);
    const glm::vec2 d = length > 0.0f ? delta / length : glm::vec2(0.0f);
    // The first match wins: (30, 10) scores 0.95 on Right, while (30, 20) reaches only 0.83 there
    // and falls through to UpRight with 1.39.
    for (const auto& [direction, vector] : GetCardinalDirections())
        if (glm::dot(d, vector) > DirectionThreshold) return direction;
    return SwipeDirection::None;
}

void SwipeSystem::OnEnable() {
    if (InputSystem* input = InputSystem::Instance()) {
        Listen(input->OnTouch, &SwipeSystem::InputSystem_OnTouch);
        Listen(input->OnRelease, &SwipeSystem::InputSystem_OnRelease);
    }
}

void SwipeSystem::InputSystem_OnTouch() {
    const glm::vec2 pointer = engine::Input::PointerPosition();
    startTouchPosition = {pointer.x, pointer.y, 0.0f};
}

void SwipeSystem::InputSystem_OnRelease() {
    const glm::vec2 pointer = engine::Input::PointerPosition();
    endTouchPosition = {pointer.x, pointer.y, 0.0f};
    const glm::vec3 delta = endTouchPosition - startTouchPosition;
    const SwipeDirection direction = GetDirection({delta.x, delta.y});
    // A press and release on one pixel is raised too, with direction None, so subscribers must
    // expect it.
    if (OnSwipe.Count() > 0)
        OnSwipe.Raise({{startTouchPosition.x, startTouchPosition.y}, {endTouchPosition.x, endTouchPosition.y}, direction});
}
