#pragma once
// Keeps a camera's horizontal extent what it is at the design resolution, whatever the
// screen's aspect ratio, so a wider or a taller phone shows the same width of road.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

class CameraConstantWidth : public engine::Component {
public:
    /// The design resolution (width, height).
    glm::vec2 defaultResolution{720.0f, 1280.0f};
    /// 0 keeps the design width, 1 keeps the design height; in between blends.
    float widthOrHeight = 0.0f;
    /// The camera of this object, taken on creation.
    engine::Ref<engine::Camera> cam;
    /// Orthographic size at the design aspect, taken on the first frame.
    float initialSize = 0.0f;
    /// Width over height of the design resolution.
    float targetAspect = 0.0f;
    /// Vertical field of view at the design aspect, taken on the first frame.
    float initialFov = 0.0f;
    /// Horizontal field of view that the design aspect gives (degrees).
    float horizontalFov = 120.0f;

    /// The vertical angle that shows `hFovInDeg` degrees across at `aspectRatio` (width / height).
    static float CalcVerticalFov(float hFovInDeg, float aspectRatio);

    /// Takes its camera.
    void Awake() override;
    /// Measures the design view.
    void Start() override;
    /// Fits the view to the present aspect.
    void Update() override;
};
