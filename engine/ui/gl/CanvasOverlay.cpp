/*
 * Draws the batched UI triangles over the frame with one shader and one streamed vertex and index
 * buffer. Each frame the draw list is rebuilt, Prepare makes sure GL objects exist for the current
 * context, the caller's GL state is saved, and every batch is drawn with its own texture.
 * SavedGlState puts that state back when DrawOverlay's scope ends. The overlay object outlives all
 * contexts, while its GL objects belong to a single one, so a context change replaces them.
 */
#include "engine/ui/gl/CanvasOverlay.h"

#include <cstddef>
#include <memory>

#include <SDL2/SDL_video.h>

#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/gl/UiShaders.h"
#include "engine/ui/gl/UiTextureCache.h"

namespace engine {

namespace {

// GL objects of one context.
struct UiGlState {
    gl::GlProgram program;
    GLint screenLocation = -1;
    GLint textureLocation = -1;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    gl::UiTextureCache textures;
    // Result of the shader build; Prepare returns it, and DrawOverlay draws nothing while it is
    // false.
    bool ok = false;

    UiGlState() {
        ok = program.Build("ui", gl::UiVertexShader, gl::UiFragmentShader);
        screenLocation = program.Location("uScreen");
        textureLocation = program.Location("uTexture");
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // The vertex array records the index buffer binding, so this must happen while the array
        // is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
        // Describes one float attribute inside UiVertex. The indices passed below must match the
        // layout locations in the vertex shader, and the offset is in bytes from the start of a
        // vertex.
        auto attribute = [&](GLuint index, GLint size, std::size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        };
        attribute(0, 2, offsetof(UiVertex, position));
        attribute(1, 2, offsetof(UiVertex, uv));
        attribute(2, 4, offsetof(UiVertex, color));
        attribute(3, 4, offsetof(UiVertex, params));
        // Unbound so that later attribute or index buffer calls do not alter this vertex array.
        glBindVertexArray(0);
    }
    ~UiGlState() {
        glDeleteBuffers(1, &ibo);
        glDeleteBuffers(1, &vbo);
        glDeleteVertexArrays(1, &vao);
    }
};

// The GL state the overlay changes, put back afterwards so later overlays find what they left.
struct SavedGlState {
    GLint program = 0, vao = 0, arrayBuffer = 0, texture = 0, activeTexture = 0;
    GLint blendSrcRgb = 0, blendDstRgb = 0, blendSrcAlpha = 0, blendDstAlpha = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    GLboolean blend = GL_FALSE, depth = GL_FALSE, cull = GL_FALSE, scissor = GL_FALSE, srgb = GL_FALSE;

    SavedGlState() {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        // The active unit must be read before switching to unit 0: the texture binding query
        // answers for the active unit, and unit 0 is the one the overlay overwrites.
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha);
        glGetIntegerv(GL_VIEWPORT, viewport);
        blend = glIsEnabled(GL_BLEND);
        depth = glIsEnabled(GL_DEPTH_TEST);
        cull = glIsEnabled(GL_CULL_FACE);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
        srgb = glIsEnabled(GL_FRAMEBUFFER_SRGB);
    }
    ~SavedGlState() {
        auto toggle = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
        toggle(GL_BLEND, blend);
        toggle(GL_DEPTH_TEST, depth);
        toggle(GL_CULL_FACE, cull);
        toggle(GL_SCISSOR_TEST, scissor);
        toggle(GL_FRAMEBUFFER_SRGB, srgb);
        glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb), static_cast<GLenum>(blendDstRgb),
                            static_cast<GLenum>(blendSrcAlpha), static_cast<GLenum>(blendDstAlpha));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        // Unit 0 is still active here, so the old texture goes back where it was read; only then
        // is the caller's active unit restored.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        // This also brings back the caller's index buffer, which is part of the vertex array's
        // state. The array buffer binding is not, so it is restored separately.
        glBindVertexArray(static_cast<GLuint>(vao));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        glUseProgram(static_cast<GLuint>(program));
    }
};

class CanvasOverlay : public RenderOverlay {
public:
    int OverlayOrder() const override { return 0; }

    void DrawOverlay(const OverlayContext& context) override {
        BuildUiDrawList(list);
        // Leaving before the save means an empty UI or a zero-sized target costs no GL calls here.
        if (list.indices.empty() || context.width <= 0 || context.height <= 0) return;
        if (!Prepare()) return;

        // Must come before the first state change below; its destructor undoes them on leaving the
        // function.
        SavedGlState saved;
        glViewport(0, 0, context.width, context.height);
        glEnable(GL_BLEND);
        // Alpha has its own source factor so that coverage adds up. A half-transparent pixel over
        // an opaque one gives 0.5 + 1 * 0.5 = 1; using source alpha there too would give 0.75 and
        // leave a hole in the target's alpha.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DEPTH_TEST);
        // Triangles can wind either way, since a clockwise and a counter-clockwise radial fill
        // produce opposite orders, so culling would drop some of them.
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_FRAMEBUFFER_SRGB);  // UI colours are authored as they should appear

        state->program.Use();
        // Vertices are in the pixels the canvases laid out for; the viewport maps them onto
        // the framebuffer whatever its size.
        glUniform2f(state->screenLocation, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        // A sampler uniform takes the number of a texture unit, not a texture id.
        glUniform1i(state->textureLocation, 0);
        glBindVertexArray(state->vao);
        glBindBuffer(GL_ARRAY_BUFFER, state->vbo);
        // The whole vertex store is respecified each frame, so the buffer follows the list's size
        // and the driver need not wait for draws still using the old contents.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                     list.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state->ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                     list.indices.data(), GL_STREAM_DRAW);

        glActiveTexture(GL_TEXTURE0);
        for (const UiDrawBatch& batch : list.batches) {
            // White times the vertex colour gives the plain colour, which covers batches with
            // neither font nor texture. A font takes precedence over a texture.
            GLuint texture = state->textures.White();
            if (batch.texture.font) texture = state->textures.Of(batch.texture.font);
            else if (batch.texture.texture) texture = state->textures.Of(batch.texture.texture);
            // Needed even after the cache calls, because White() binds its texture only when
            // creating it.
            glBindTexture(GL_TEXTURE_2D, texture);
            // With an index buffer bound, the last argument is a byte offset: a batch starting at
            // index 6 begins at byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(batch.firstIndex) * sizeof(std::uint32_t)));
        }
        glBindVertexArray(0);
        list.batches.clear();  // drop the texture references until the next frame
        // Runs after the batches are cleared, so a texture that only they kept alive is already
        // expired and its copy is freed now.
        state->textures.Prune();
    }

private:
    // GL objects live with the context they were made in; a new context (a new window or
    // offscreen surface) starts afresh. The old ones died with their context and are not
    // deleted, which would hit unrelated objects of the new one.
    bool Prepare() {
        void* current = SDL_GL_GetCurrentContext();
        if (!current) return false;
        // The context pointer serves as the identity of the GL objects: as long as it is
        // unchanged, the same state is used again.
        if (current != context) {
            if (state) {
                state->textures.Forget();
                static_cast<void>(state.release());  // left undeleted on purpose, see above
            }
            context = current;
            state = std::make_unique<UiGlState>();
        }
        // A failed build stays in place for this context, so the shaders are not compiled again
        // every frame.
        return state->ok;
    }

    UiDrawList list;
    std::unique_ptr<UiGlState> state;
    void* context = nullptr;
};

}  // namespace

void InstallCanvasOverlay() {
    // Never destroyed: at exit the GL context may already be gone.
    static CanvasOverlay* overlay = nullptr;
    // Repeated calls return here, which keeps the UI from being drawn more than once per frame.
    if (overlay) return;
    overlay = new CanvasOverlay;
    AddRenderOverlay(overlay);
}

}  // namespace engine
