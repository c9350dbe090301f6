#pragma once
// The finger on the game: sits on the input surface of the screen UI and turns the presses
// that land there (and not on a button above it) into OnTouch and OnRelease. Presses count
// only while a main camera exists, since there is nothing to play without one.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/MonoSingleton.h"

class InputSystem : public MonoSingleton<InputSystem>, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    /// The scene's main camera; found on creation and again whenever it is missing.
    engine::Ref<engine::Camera> mainCamera;
    /// Pointer position of the previous frame while pressed (GetInput).
    glm::vec3 previousMousePosition{0.0f};
    /// Pointer position of this frame while pressed (GetInput).
    glm::vec3 currentMousePosition{0.0f};
    /// Movement between the two (GetInput).
    glm::vec3 deltaMousePosition{0.0f};

    /// The pointer went down on the input surface.
    engine::Event<> OnTouch;
    /// The pointer that went down there went up.
    engine::Event<> OnRelease;

    /// Registers and finds the main camera.
    void Awake() override;

    /// The main camera, looked up again when the one known has gone.
    engine::Camera* MainCamera();
    /// True when there is a main camera.
    bool IsCameraIncluded();

    /// The pointer's movement since the previous call's frame, in screen pixels.
    glm::vec2 GetInput();

    /// Raises OnTouch when there is a main camera.
    void OnPointerDown(const engine::PointerEventData& event) override;
    /// Raises OnRelease when there is a main camera.
    void OnPointerUp(const engine::PointerEventData& event) override;
};
