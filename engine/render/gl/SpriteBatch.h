#pragma once
// Streams world-space quads (particles, text glyphs) to the GPU and draws them with the
// sprite program: texture x vertex colour x tint, blended, depth tested without depth writes.
// The program is compiled per texture kind and fog mode, each on first use.

#include <array>
#include <memory>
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

    /// Builds the plain program and the buffers; false when the program does not compile.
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
    static constexpr int Kinds = 3;
    static constexpr int FogModes = 4;
    struct Program {
        GlProgram program;
        GLint viewProj = -1, mainTex = -1, color = -1, fogColor = -1, fogParams = -1, cameraPos = -1;
        std::uint64_t viewSerial = 0;  // the Begin whose view it holds
    };
    /// The program of `kind` under fog mode `fogMode`, built and set up for this Begin's view.
    Program* Use(TextureKind kind, int fogMode);

    std::array<std::unique_ptr<Program>, Kinds * FogModes> programs;
    std::array<bool, Kinds * FogModes> failed{};
    std::uint64_t viewSerial = 0;
    ViewState view;
    LightingState lighting;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint dotTexture = 0;
};

}  // namespace engine::gl
