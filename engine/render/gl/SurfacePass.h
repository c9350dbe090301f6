#pragma once
// Draws mesh renderers for one view: opaque ones front to back, then the extra passes, then
// transparent ones back to front.

#include <vector>

#include "engine/render/gl/FrameContext.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {
class MeshRenderer;
class Material;
}

namespace engine::gl {

class SurfacePass {
public:
    SurfacePass() = default;
    SurfacePass(const SurfacePass&) = delete;
    SurfacePass& operator=(const SurfacePass&) = delete;
    ~SurfacePass();

    /// Builds the program; false when it does not compile.
    bool Initialize();
    /// Picks the visible renderers of `view` and sorts them (call before the draws below).
    void Collect(const ViewState& view, FrameContext& frame);
    /// Opaque surfaces.
    void DrawOpaque(const ViewState& view, FrameContext& frame);
    /// Active extra passes (flat-colour redraws of layers, see RenderPipeline).
    void DrawExtraPasses(const ViewState& view, FrameContext& frame);
    /// Transparent and additive surfaces.
    void DrawTransparent(const ViewState& view, FrameContext& frame);

private:
    struct Item {
        MeshRenderer* renderer;
        const Material* material;
        std::size_t subMesh;
        float distance;
    };
    struct Locations {
        GLint model, normalMatrix, viewProj, texST, color, emission, mainTex, lit, sunToLight, sunColor, ambient,
            shadowColor, shadowMode, shadowMap, shadowMatrix, shadowStrength, shadowNormalOffset, shadowTexel, fogMode,
            fogColor, fogParams, cameraPos;
    };

    void BeginView(const ViewState& view, const LightingState& lighting, bool fog);
    void DrawItem(const Item& item, FrameContext& frame, bool flat);

    GlProgram program;
    Locations loc{};
    GLuint whiteTexture = 0;
    std::vector<Item> opaque;
    std::vector<Item> transparent;
    int shadowMode = 0;
};

}  // namespace engine::gl
