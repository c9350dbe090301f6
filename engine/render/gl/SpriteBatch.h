#pragma once
// Streams world-space quads (particles, text glyphs) to the GPU and draws them with the
// sprite program: texture x vertex colour x tint, blended, depth tested without depth writes.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/gl/FrameContext.h"
#include "engine/render/gl/GlProgram.h"

namespace engine::gl {

struct SpriteVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

class SpriteBatch {
public:
    SpriteBatch() = default;
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;
    ~SpriteBatch();

    /// Builds the program and buffers; false when the program does not compile.
    bool Initialize();
    /// Sets the view and fog for the draws that follow.
    void Begin(const ViewState& view, const LightingState& lighting);
    /// What the texture holds.
    enum class TextureKind { Color, Coverage, DistanceField };
    /// Draws triangles (3 vertices each).
    void Draw(const std::vector<SpriteVertex>& triangles, GLuint texture, BlendMode blend, const glm::vec4& tint,
              TextureKind kind, FrameContext& frame);
    /// Ends the draws (restores depth writes and culling).
    void End();
    /// A soft round dot, the look of particles without a texture.
    GLuint DotTexture() const { return dotTexture; }

private:
    GlProgram program;
    GLint viewProj = -1, mainTex = -1, color = -1, alphaTexture = -1, fogMode = -1, fogColor = -1, fogParams = -1,
          cameraPos = -1;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint dotTexture = 0;
    int fog = 0;
    glm::vec3 fogTint{0.0f};
};

}  // namespace engine::gl
