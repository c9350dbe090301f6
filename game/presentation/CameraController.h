#pragma once
// The camera rig: follows one target (almost always the wheel) through the named points of
// view, moving and turning toward the chosen point once per physics step, so that its motion
// slows down with the game in slow motion.

#include <array>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/core/MonoSingleton.h"
#include "game/presentation/PointOfView.h"

class CameraController : public MonoSingleton<CameraController> {
public:
    /// One point of view: where the camera sits relative to its target and how it turns.
    struct CameraPoint {
        /// Camera position relative to the target, in world axes.
        glm::vec3 possitionOffset{0.0f};
        /// Euler angles in degrees.
        glm::vec3 rotationOffset{0.0f};
        /// The view this record stands for.
        PointOfView pointOfView = PointOfView::Follow;
        /// Turn toward the target, with rotationOffset on top of the look direction.
        bool lookAt = false;
        /// Position smoothing rate (per second of the physics step).
        float moveSpeed = 5.0f;
        /// Rotation smoothing rate (per second of the physics step).
        float rotationSpeed = 5.0f;
    };

    /// One record per point of view, element i for PointOfView value i.
    std::array<CameraPoint, 6> m_Points{};
    /// The game camera.
    engine::Ref<engine::Camera> mainCamera;
    /// The camera of the world-space UI.
    engine::Ref<engine::Camera> uiCamera;

    /// The camera of the world-space UI, or nullptr.
    engine::Camera* UICamera() const { return uiCamera.Get(); }

    /// Switches target and view.
    void SetTraget(engine::GameObject* target, PointOfView pointOfView);
    /// Snaps the rig onto the current view at once.
    void ResetPosition();
    /// Sets the extra offset of the start view for a wheel size level.
    void ChangePositionOffset(int multiplier);

    // Implementation: the owner of this feature fills in the lifecycle and state below.
    void FixedUpdate() override;

private:
    engine::Ref<engine::GameObject> target;
    PointOfView currentView = PointOfView::Start;
    glm::vec3 metaOffset{0.0f};
    glm::vec3 previousPositionOffset{0.0f};
    glm::vec3 previousRotationOffset{0.0f};
};
