/*
 * Draws the scene texture over the bound framebuffer with a single triangle, using the costlier
 * program only when aberration is above zero. Initialize has to succeed before Draw.
 */
#include "engine/render/gl/PresentPass.h"

#include "engine/render/gl/ShaderSources.h"

namespace engine::gl {

bool PresentPass::Initialize() {
    if (!program.Build("present", shaders::FullScreenVertex, shaders::PresentFragment)) return false;
    scene = program.Location("uScene");
    aberrationLocation = program.Location("uAberration");
    if (!plain.Build("present plain", shaders::FullScreenVertex, shaders::PresentPlainFragment)) return false;
    plainScene = plain.Location("uScene");
    return true;
}

void PresentPass::Draw(GLuint sceneTexture, GLuint emptyVao, int width, int height, float aberration) {
    glViewport(0, 0, width, height);
    // Earlier passes may leave these on, and each could drop or blend pixels of the copy.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    if (aberration > 0.0f) {
        program.Use();
        // The sampler takes a texture unit number, matching GL_TEXTURE0 below, not a texture id.
        glUniform1i(scene, 0);
        glUniform1f(aberrationLocation, aberration);
    } else {
        plain.Use();
        glUniform1i(plainScene, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine::gl
