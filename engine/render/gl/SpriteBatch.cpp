/*
 * Draws streamed triangles of coloured, textured vertices with blending, picking a shader program
 * by texture kind and fog mode. Initialize must succeed first, since it makes the vertex array,
 * the buffer and the dot texture; each frame's work then runs as Begin, some Draws, End. Begin
 * keeps copies of the view and lighting and raises a serial number, and Use compares that number
 * with the program's own to decide whether its view uniforms are stale. Begin also leaves the
 * vertex array and buffer bound for the Draws, so nothing in between may bind others.
 */
#include "engine/render/gl/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/ShaderSources.h"

namespace engine::gl {

SpriteBatch::~SpriteBatch() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (dotTexture) glDeleteTextures(1, &dotTexture);
}

// Returns the program already made current, or null if its build failed. The index packs both
// choices: kind 1 with fog mode 2 gives 1 * 4 + 2 = 6, and 6 % 4 gives the fog mode back for the
// #define. Only the fog mode is clamped.
SpriteBatch::Program* SpriteBatch::Use(TextureKind kind, int fogMode) {
    const int k = static_cast<int>(kind);
    const int index = k * FogModes + std::clamp(fogMode, 0, FogModes - 1);
    if (!programs[index] && !failed[index]) {
        auto built = std::make_unique<Program>();
        const std::string defines = "#version 330 core\n#define ALPHA_TEXTURE " + std::to_string(k) + "\n#define FOG " +
                                    std::to_string(index % FogModes) + "\n";
        const std::string vertex = defines + shaders::SpriteVertex;
        const std::string fragment = defines + shaders::Fog + shaders::SpriteFragment;
        const std::string name = "sprite variant " + std::to_string(index);
        if (built->program.Build(name.c_str(), vertex.c_str(), fragment.c_str())) {
            Program& p = *built;
            p.viewProj = p.program.Location("uViewProj");
            p.mainTex = p.program.Location("uMainTex");
            p.color = p.program.Location("uColor");
            p.fogColor = p.program.Location("uFogColor");
            p.fogParams = p.program.Location("uFogParams");
            p.cameraPos = p.program.Location("uCameraPos");
            p.program.Use();
            // Sampler uniforms keep their value in the program, so unit 0 is set once here; it
            // matches the unit Begin makes active.
            glUniform1i(p.mainTex, 0);
            programs[index] = std::move(built);
        } else {
            // Remembered so that a broken variant is not compiled again at every draw.
            failed[index] = true;
        }
    }
    Program* p = programs[index].get();
    if (!p) return nullptr;
    p->program.Use();
    // A new program holds serial 0 and Begin counts up before any draw, so its first use in a view
    // uploads these. During Initialize both are 0 and the upload is skipped.
    if (p->viewSerial != viewSerial) {
        p->viewSerial = viewSerial;
        glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
        if (p->cameraPos >= 0) glUniform3fv(p->cameraPos, 1, glm::value_ptr(view.position));
        if (p->fogParams >= 0) glUniform3fv(p->fogParams, 1, glm::value_ptr(lighting.fogParams));
    }
    return p;
}

bool SpriteBatch::Initialize() {
    if (!Use(TextureKind::Color, 0)) return false;

    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const GLsizei stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(0);
    // Each pointer call records the buffer bound at that moment in the vertex array, so vbo has to
    // be bound before these.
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
            // The clamp keeps the corners clear: there the distance passes 1, and the squared
            // falloff would rise again. Halfway out, d = 0.5 gives a = 0.25, stored as 64.
            const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            const float a = (1.0f - d) * (1.0f - d);
            pixels[static_cast<std::size_t>(y * Size + x) * 4 + 3] = static_cast<unsigned char>(a * 255.0f + 0.5f);
        }
    }
    glGenTextures(1, &dotTexture);
    glBindTexture(GL_TEXTURE_2D, dotTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Size, Size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

void SpriteBatch::Begin(const ViewState& v, const LightingState& l) {
    ++viewSerial;
    view = v;
    lighting = l;
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(vao);
    // The vertex array does not hold this binding, and glBufferData in Draw writes to whatever is
    // bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
}

void SpriteBatch::Draw(const std::vector<SpriteVertex>& triangles, GLuint texture, BlendMode blend,
                       const glm::vec4& tint, TextureKind kind, FrameContext& frame) {
    if (triangles.empty()) return;
    // Additive sprites fade out into fog instead of taking its colour.
    const bool additive = blend == BlendMode::Additive;
    // Comes before the uniform calls below, which write to the program in use.
    Program* p = Use(kind, lighting.fogMode);
    if (!p) return;
    // Depends on the blend mode, so it is set per draw and not with the per-view uniforms in Use.
    if (p->fogColor >= 0) glUniform3fv(p->fogColor, 1, glm::value_ptr(additive ? glm::vec3(0.0f) : lighting.fogColor));
    if (additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUniform4fv(p->color, 1, glm::value_ptr(tint));
    glBindTexture(GL_TEXTURE_2D, texture);
    // Orphan the buffer each draw so the driver never waits for the previous one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(SpriteVertex)), triangles.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    frame.Drew();
}

// The blend function, the depth test and the last texture stay as the draws left them; later
// passes set their own.
void SpriteBatch::End() {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace engine::gl
