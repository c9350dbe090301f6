/*
 * Draws the sky as a grid of coloured cells on the far plane, with no vertex buffer. Initialize
 * must succeed before Draw, which sets all uniforms afresh on each call. Because no depth is
 * written, geometry that should hide the sky has to be drawn before it.
 */
#include "engine/render/gl/SkyPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Material.h"
#include "engine/render/gl/ShaderSources.h"

namespace engine::gl {

SkyPass::~SkyPass() {
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
}

bool SkyPass::Initialize() {
    if (!program.Build("sky", shaders::SkyVertex, shaders::SkyFragment)) return false;
    invViewProj = program.Location("uInvViewProj");
    top = program.Location("uTop");
    horizon = program.Location("uHorizon");
    bottom = program.Location("uBottom");
    exponent = program.Location("uExponent");
    columns = program.Location("uSkyColumns");
    rows = program.Location("uSkyRows");
    // A core profile context needs a vertex array bound for any draw, even one that reads no
    // attributes.
    glGenVertexArrays(1, &emptyVao);
    return true;
}

void SkyPass::Draw(const ViewState& view, const Material& sky, FrameContext& frame) {
    glm::vec4 t, h, b;
    if (sky.Shader() == ShaderKind::Sky) {
        t = sky.GetColor("_TopColor");
        h = sky.GetColor("_HorizonColor");
        b = sky.GetColor("_BottomColor");
    } else {
        t = h = b = sky.Color();  // any other material paints the sky its main colour
    }
    program.Use();
    const glm::mat4 inverse = glm::inverse(view.viewProj);
    glUniformMatrix4fv(invViewProj, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform4fv(top, 1, glm::value_ptr(t));
    glUniform4fv(horizon, 1, glm::value_ptr(h));
    glUniform4fv(bottom, 1, glm::value_ptr(b));
    // An exponent of 1 makes the blend linear in the height of the view direction.
    glUniform1f(exponent, sky.GetFloat("_Exponent", 1.0f));
    glUniform1i(columns, Columns);
    glUniform1i(rows, Rows);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);  // the triangle lies on the far plane: only empty pixels pass
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao);
    // 4 * 48 * 6 = 1152 vertices. Vertex 25, for example, is corner 1 of cell 4, which is column 0
    // of row 1.
    glDrawArrays(GL_TRIANGLES, 0, Columns * Rows * 6);
    frame.Drew();
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
