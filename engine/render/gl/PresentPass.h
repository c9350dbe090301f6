#pragma once
// Copies the scene target to the screen: stretched to full size (the render scale), with
// chromatic aberration when its intensity is above zero.

#include "engine/render/gl/GlProgram.h"

namespace engine::gl {

class PresentPass {
public:
    /// Builds the program; false when it does not compile.
    bool Initialize();
    /// Draws `sceneTexture` over the whole bound framebuffer (`width` x `height`).
    void Draw(GLuint sceneTexture, GLuint emptyVao, int width, int height, float aberration);

private:
    GlProgram program;  // with chromatic aberration
    GLint scene = -1;
    GLint aberrationLocation = -1;
    GlProgram plain;  // a plain stretch
    GLint plainScene = -1;
};

}  // namespace engine::gl
