/*
 * Records the camera's design view once in Start, then computes each frame's size or field of view
 * from those stored values. The camera's current values are never the input, so repeated updates
 * do not drift.
 */
#include "game/presentation/CameraConstantWidth.h"

#include <algorithm>
#include <cmath>

float CameraConstantWidth::CalcVerticalFov(float hFovInDeg, float aspectRatio) {
    const float hFovInRads = hFovInDeg * 0.0174532924f;
    return 2.0f * std::atan(std::tan(hFovInRads * 0.5f) / aspectRatio) * 57.29578f;
}

void CameraConstantWidth::Awake() { cam = GetComponent<engine::Camera>(); }

void CameraConstantWidth::Start() {
    engine::Camera* camera = cam.Get();
    if (!camera) return;
    initialSize = camera->OrthographicSize();
    targetAspect = defaultResolution.x / defaultResolution.y;
    initialFov = camera->FieldOfView();
    // Passing the inverse aspect turns the conversion round, from vertical to horizontal: 60
    // degrees at 720 by 1280 gives about 36.
    horizontalFov = CalcVerticalFov(initialFov, 1.0f / targetAspect);
}

void CameraConstantWidth::Update() {
    engine::Camera* camera = cam.Get();
    if (!camera || targetAspect <= 0.0f) return;
    const float aspect = camera->Aspect();
    if (!(aspect > 0.0f)) return;
    const float blend = std::clamp(widthOrHeight, 0.0f, 1.0f);
    if (camera->Orthographic()) {
        // A narrower screen needs a larger size: 5 at the design aspect 0.5625 becomes 6.25 at
        // 0.45.
        const float constantWidthSize = initialSize * (targetAspect / aspect);
        camera->SetOrthographicSize(constantWidthSize + (initialSize - constantWidthSize) * blend);
    } else {
        const float constantWidthFov = CalcVerticalFov(horizontalFov, aspect);
        camera->SetFieldOfView(constantWidthFov + (initialFov - constantWidthFov) * blend);
    }
}
