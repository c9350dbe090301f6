/*
 * Offers the pointer in two ways: press and release handlers that raise events while a main camera
 * is found, and GetInput, which measures movement from the position its last call stored. Because
 * GetInput advances that state, a second call at the same held position returns zero.
 */
#include "game/core/InputSystem.h"

#include "engine/platform/Input.h"

void InputSystem::Awake() {
    MonoSingleton::Awake();
    mainCamera = engine::Camera::Main();
}

engine::Camera* InputSystem::MainCamera() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
    return mainCamera.Get();
}

bool InputSystem::IsCameraIncluded() { return MainCamera() != nullptr; }

glm::vec2 InputSystem::GetInput() {
    const glm::vec2 pointer = engine::Input::PointerPosition();
    const glm::vec3 position{pointer.x, pointer.y, 0.0f};
    if (engine::Input::PointerDown()) {
        // A press only sets the starting point: down at (100, 200), then held at (110, 195), gives
        // (10, -5).
        previousMousePosition = position;
    } else if (engine::Input::PointerHeld()) {
        currentMousePosition = position;
        deltaMousePosition = currentMousePosition - previousMousePosition;
        previousMousePosition = currentMousePosition;
    } else if (engine::Input::PointerUp()) {
        // Calls made with no pointer pressed return the stored delta, so it must be cleared here.
        previousMousePosition = currentMousePosition = deltaMousePosition = glm::vec3(0.0f);
    }
    return {deltaMousePosition.x, deltaMousePosition.y};
}

void InputSystem::OnPointerDown(const engine::PointerEventData&) {
    if (IsCameraIncluded()) OnTouch.Raise();
}

void InputSystem::OnPointerUp(const engine::PointerEventData&) {
    if (IsCameraIncluded()) OnRelease.Raise();
}
