#pragma once
// The camera rig: follows one target (almost always the wheel) through the named points of
// view, moving and turning toward the chosen point once per physics step, so that its motion
// slows down with the game in slow motion.

#include <array>
#include <cstddef>

#include <glm/gtc/quaternion.hpp>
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
    /// In the follow and crash views the target is kept within this share of the camera's
    /// half field of view (the narrower, horizontal one on a portrait screen): a view still
    /// turning or gliding toward its place never loses what it films. 0 turns the guard off.
    float subjectFrameShare = 0.6f;
    /// The aim view's offset is multiplied by this: the wheel's present size over its plain
    /// size, so a grown wheel is framed as the plain one is and never hides the road ahead.
    float aimOffsetScale = 1.0f;

    /// The camera of the world-space UI, or nullptr.
    engine::Camera* UICamera() const { return uiCamera.Get(); }

    /// Switches target and view.
    void SetTraget(engine::GameObject* target, PointOfView pointOfView);
    /// Snaps the rig onto the current view at once.
    void ResetPosition();
    /// Sets the extra offset of the start view for a wheel size level.
    void ChangePositionOffset(int multiplier);

    /// What the rig follows, or nullptr.
    engine::GameObject* Target() const { return target.Get(); }
    /// The view chosen last.
    PointOfView CurrentView() const { return currentView; }
    /// The record in use (an element of m_Points, so changes to it stay there).
    CameraPoint& CurrentCameraPoint() { return m_Points[static_cast<std::size_t>(currentView)]; }
    /// The extra offset of the start view.
    glm::vec3 MetaOffset() const { return metaOffset; }

    /// Moves and turns the rig toward the current view, by the physics step's share.
    void FixedUpdate() override;

    /// The rotation whose forward axis points along `direction`, its up as near world up as can be.
    static glm::quat LookRotation(const glm::vec3& direction);
    /// `rotation` turned the least that puts `toTarget` within `maxDegrees` of its forward axis.
    static glm::quat KeepInCone(const glm::quat& rotation, const glm::vec3& toTarget, float maxDegrees);

private:
    // Half the narrower field of view of the main camera, degrees (30 without a camera).
    float HalfNarrowFieldOfView() const;

    engine::Ref<engine::GameObject> target;
    PointOfView currentView = PointOfView::Start;
    glm::vec3 metaOffset{0.0f};
    glm::vec3 previousPositionOffset{0.0f};
    glm::vec3 previousRotationOffset{0.0f};
};
