#pragma once
// The sun's shadow map: shadow casters drawn into a depth texture from the sun's side, fitted
// around the part of the main camera's view within the shadow distance.

#include "engine/render/gl/FrameContext.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/RenderTargets.h"

namespace engine {
class Camera;
class Light;
}

namespace engine::gl {

class ShadowPass {
public:
    /// Builds the program; false when it does not compile.
    bool Initialize();
    /// Draws the shadow map of `sun` for `camera` and fills the shadow fields of `frame.lighting`.
    void Render(const Light& sun, const Camera& camera, FrameContext& frame);

private:
    GlProgram program;
    GLint modelViewProj = -1;
    ShadowTarget target;
};

}  // namespace engine::gl
