#pragma once
// A view of the scene: perspective or orthographic, looking along its transform's +z with +y
// up and +x to the right of the picture. Cameras draw in ascending Depth(); the main camera is
// the first running camera tagged "MainCamera", else the first running camera.
// Screen positions are framebuffer pixels with the origin at the bottom left, y up.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Ray.h"

namespace engine {

/// What a camera clears its view to before drawing.
enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    /// The tag that marks the main camera.
    static constexpr const char* MainCameraTag = "MainCamera";

    /// A 60-degree perspective camera that clears to the sky.
    Camera() = default;
    Camera(const Camera&) = default;
    ~Camera() override;

    /// The main camera, or nullptr when no camera runs.
    static Camera* Main();
    /// Running cameras in drawing order (ascending depth, then enable order).
    static std::vector<Camera*> AllCameras();
    /// The same into `out` (cleared first), which keeps its memory from call to call.
    static void CollectCameras(std::vector<Camera*>& out);

    /// Vertical field of view in degrees (perspective).
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);
    /// Nearest distance drawn.
    float NearClipPlane() const { return nearClip; }
    void SetNearClipPlane(float value) { nearClip = value; }
    /// Farthest distance drawn.
    float FarClipPlane() const { return farClip; }
    void SetFarClipPlane(float value) { farClip = value; }
    /// True for a parallel projection (OrthographicSize()), false for perspective.
    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    /// Half the vertical extent of an orthographic view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    /// Drawing order among cameras: lower draws first.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    /// Layers this camera draws (bit n for layer n).
    std::uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(std::uint32_t value) { cullingMask = value; }
    /// What the view is cleared to before drawing.
    CameraClear ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClear value) { clearFlags = value; }
    /// Clear colour for CameraClear::SolidColor.
    glm::vec4 BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(const glm::vec4& value) { backgroundColor = value; }
    /// Part of the screen drawn into, as fractions: x, y (bottom left), width, height.
    glm::vec4 Rect() const { return rect; }
    void SetRect(const glm::vec4& value) { rect = value; }

    /// Width of the view in pixels (the screen's width times the rect's).
    float PixelWidth() const;
    /// Height of the view in pixels.
    float PixelHeight() const;
    /// Width over height of the view.
    float Aspect() const;

    /// World to camera space, in GL's convention (camera looking along -z).
    glm::mat4 ViewMatrix() const;
    /// Camera space to clip space.
    glm::mat4 ProjectionMatrix() const;
    /// ProjectionMatrix() x ViewMatrix().
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    /// Screen pixel position (bottom-left origin) and, in z, the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// The world point at pixel (x, y) and `z` world units in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// Viewport position (0..1 across the camera's rect) and distance in z.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    /// The ray from the camera through a screen pixel.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    /// Joins the cameras that draw.
    void OnEnable() override;
    /// Leaves the cameras that draw.
    void OnDisable() override;

private:
    glm::vec2 ScreenToNdc(const glm::vec2& screen) const;

    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float depth = 0.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    CameraClear clearFlags = CameraClear::Sky;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
