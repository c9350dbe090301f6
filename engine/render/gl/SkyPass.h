#pragma once
// The sky behind everything a camera draws: a gradient by height of the view direction, worked
// out at the corners of a grid over the screen and interpolated between them.

#include "engine/render/gl/FrameContext.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {
class Material;
}

namespace engine::gl {

class SkyPass {
public:
    SkyPass() = default;
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;
    ~SkyPass();

    /// Builds the program; false when it does not compile.
    bool Initialize();
    /// Fills the pixels of the current viewport that nothing covers yet (depth still at the far
    /// plane) with `sky` as seen from `view`; depth is not written.
    void Draw(const ViewState& view, const Material& sky, FrameContext& frame);
    /// A full-screen triangle without vertex data (shared with other full-screen passes).
    GLuint EmptyVertexArray() const { return emptyVao; }

private:
    // Cells across and down: tall screens bend the gradient more from top to bottom.
    static constexpr int Columns = 4;
    static constexpr int Rows = 48;

    GlProgram program;
    GLint invViewProj = -1, top = -1, horizon = -1, bottom = -1, exponent = -1, columns = -1, rows = -1;
    GLuint emptyVao = 0;
};

}  // namespace engine::gl
