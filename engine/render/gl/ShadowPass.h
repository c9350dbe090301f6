#pragma once
// The sun's shadow map: shadow casters drawn into a depth texture from the sun's side, fitted
// to the part of the main camera's view that can receive shadows (within the shadow distance,
// between the lowest and the highest receiver), so that its texels go where they are seen.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Light.h"
#include "engine/render/gl/FrameContext.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/InstanceStream.h"
#include "engine/render/gl/RenderTargets.h"

namespace engine {
class Camera;
class Mesh;
}

namespace engine::gl {

class ShadowPass {
public:
    ShadowPass() = default;
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;
    ~ShadowPass();

    /// Builds the program; false when it does not compile.
    bool Initialize();
    /// Draws the shadow map of `sun` with hard or soft edges for `camera` and fills the shadow
    /// fields of `frame.lighting`; leaves them empty when nothing in view receives shadows.
    void Render(const Light& sun, LightShadows edges, const Camera& camera, FrameContext& frame);
    /// Draws the depth program once with the mesh of `vao` and the caster offset of a sun with
    /// shadow bias `bias`, and makes two small maps sampled as hard and soft shadows are, for
    /// warming the surface programs (see WarmMap).
    void Warm(GLuint vao, GLsizei indexCount, float bias);
    /// A small depth map filtered like a hard (false) or soft (true) shadow map; valid after Warm().
    GLuint WarmMap(bool soft) const { return warmMaps[soft ? 1 : 0]; }

private:
    struct Caster {
        const engine::Mesh* mesh;  // the base of a stretched copy (Mesh::ScaledFrom), else its own
        const engine::Mesh* own;
        glm::mat4 modelViewProj;   // of its own mesh
        glm::vec3 scale;           // from `mesh` to `own`
    };
    /// Draws the collected casters, one draw per mesh (stretched copies of one base together).
    void DrawCasters(FrameContext& frame);

    GlProgram program;
    std::vector<Caster> casters;  // this frame's, kept for their storage
    InstanceStream stream;
    ShadowTarget target;
    GLuint warmMaps[2] = {0, 0};
};

}  // namespace engine::gl
