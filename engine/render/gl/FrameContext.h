#pragma once
// What the passes of one frame share: the view being drawn and the scene's lighting and fog.

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/Aabb.h"
#include "engine/render/GroundLevel.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShadowReach.h"
#include "engine/render/SubmitPacing.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GpuResources.h"

namespace engine {
class Camera;
}

namespace engine::gl {

/// One camera's view.
struct ViewState {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProj{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    glm::ivec4 viewport{0};  // x, y, width, height in the target's pixels (set by the renderer)
    std::array<glm::vec4, 6> planes{};  // frustum planes, inside where dot(plane, (p, 1)) >= 0

    /// The view of `camera` at its current placement.
    static ViewState Of(const Camera& camera);
    /// True when `box` may be seen (it is not wholly outside one frustum plane).
    bool MayContain(const Aabb& box) const;
};

/// Sun, ambient, shadows and fog, the same for every camera of the frame.
struct LightingState {
    glm::vec3 sunToLight{0.0f, 1.0f, 0.0f};
    glm::vec3 sunColor{0.0f};
    glm::vec3 ambient{0.0f};
    glm::vec3 shadowColor{0.0f};
    int shadowMode = 0;  // 0 none, 1 hard, 2 soft
    float shadowStrength = 0.0f;
    glm::mat4 shadowMatrix{1.0f};  // world to shadow-map coordinates (0..1 in x, y and depth)
    float shadowNormalOffset = 0.0f;
    float shadowTexel = 0.0f;  // one texel in shadow-map coordinates
    GLuint shadowMap = 0;
    int fogMode = 0;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
    glm::vec3 fogColor{0.0f};
    glm::vec3 fogParams{0.0f};  // density, start, end
};

/// Everything a pass draws with.
struct FrameContext {
    LightingState lighting;
    GpuResources& resources;
    RenderStats& stats;
    ShadowReach& shadowReach;  // where this frame's casters can throw shadows (ShadowPass fills it)
    SubmitPacing& pacing;      // when the draws so far are handed to the driver
    GroundLevel ground{};      // the lowest top of the drawn renderers, for telling the ground apart

    /// Counts a draw call just made (and the surface triangles it drew) and hands the draws so
    /// far to the driver when they complete a part of the frame.
    void Drew(int triangles = 0);
};

}  // namespace engine::gl
