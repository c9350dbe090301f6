/*
 * Streams world-space triangles to the GPU and draws them blended, one buffer upload and one draw
 * call per batch. Begin sets the program, camera, fog and GL state that the following Draw calls
 * rely on, so Draw belongs between Begin and End, and other GL work in between can break it. Blend
 * function, tint, texture and fog colour are set again by each Draw.
 */
#include "engine/render/gl/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/ShaderSources.h"

namespace engine::gl {

SpriteBatch::~SpriteBatch() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (dotTexture) glDeleteTextures(1, &dotTexture);
}

bool SpriteBatch::Initialize() {
    if (!program.Build("sprite", shaders::SpriteVertex, shaders::SpriteFragment)) return false;
    viewProj = program.Location("uViewProj");
    mainTex = program.Location("uMainTex");
    color = program.Location("uColor");
    alphaTexture = program.Location("uAlphaTexture");
    fogMode = program.Location("uFogMode");
    fogColor = program.Location("uFogColor");
    fogParams = program.Location("uFogParams");
    cameraPos = program.Location("uCameraPos");

    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    // The buffer must be bound before the attribute pointers are set, since each pointer records
    // the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const GLsizei stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);

    // White with a smooth round falloff in alpha.
    constexpr int Size = 64;
    std::vector<unsigned char> pixels(Size * Size * 4, 255);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / Size * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / Size * 2.0f - 1.0f;
            // Clamping at 1 keeps the corners clear: without it the square below would rise again
            // past the rim, to about 0.15 in a corner.
            const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            const float a = (1.0f - d) * (1.0f - d);
            // Only the alpha byte is replaced. Halfway out, d = 0.5 gives a = 0.25, stored as 64.
            pixels[static_cast<std::size_t>(y * Size + x) * 4 + 3] = static_cast<unsigned char>(a * 255.0f + 0.5f);
        }
    }
    glGenTextures(1, &dotTexture);
    glBindTexture(GL_TEXTURE_2D, dotTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Size, Size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Only level 0 is uploaded, and the default minifying filter expects mipmaps, so the texture
    // would be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

void SpriteBatch::Begin(const ViewState& view, const LightingState& l) {
    program.Use();
    glUniformMatrix4fv(viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
    glUniform3fv(cameraPos, 1, glm::value_ptr(view.position));
    glUniform1i(mainTex, 0);
    glUniform3fv(fogParams, 1, glm::value_ptr(l.fogParams));
    // Fog mode and colour are kept for Draw, because the colour to send depends on the blend mode
    // of each batch.
    fog = l.fogMode;
    fogTint = l.fogColor;
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Sprites are hidden by nearer geometry but do not hide each other, so the order of Draw calls
    // decides how they overlap.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(vao);
    // The array buffer binding is not part of the vertex array, so it is bound separately for the
    // upload in Draw.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
}

void SpriteBatch::Draw(const std::vector<SpriteVertex>& triangles, GLuint texture, BlendMode blend,
                       const glm::vec4& tint, TextureKind kind, FrameContext& frame) {
    if (triangles.empty()) return;
    // Additive sprites fade out into fog instead of taking its colour.
    const bool additive = blend == BlendMode::Additive;
    glUniform1i(fogMode, fog);
    // Mixing toward black scales the added light: a fog factor of 0.25 leaves a quarter of it.
    glUniform3fv(fogColor, 1, glm::value_ptr(additive ? glm::vec3(0.0f) : fogTint));
    if (additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUniform4fv(color, 1, glm::value_ptr(tint));
    // The enum's values must match the numbers tested in SpriteFragment.
    glUniform1i(alphaTexture, static_cast<int>(kind));
    glBindTexture(GL_TEXTURE_2D, texture);
    // Orphan the buffer each draw so the driver never waits for the previous one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(SpriteVertex)), triangles.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    frame.Drew();
}

void SpriteBatch::End() {
    // Depth writes have to come back on, because a depth clear obeys the mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace engine::gl
