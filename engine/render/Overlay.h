#pragma once
// Layers drawn over the finished 3D frame (after post effects, at full resolution): the UI
// canvas, the developer console. The renderer calls them in ascending order each frame, and
// screenshots include them.

namespace engine {

/// Size of the frame an overlay draws into.
struct OverlayContext {
    int width = 0;   // framebuffer pixels
    int height = 0;
};

class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    /// Lower draws first (the UI canvas at 0, the developer console at 100).
    virtual int OverlayOrder() const { return 0; }
    /// Draws with the GL state left by the renderer (default framebuffer bound, depth test off).
    virtual void DrawOverlay(const OverlayContext& context) = 0;
};

/// Registers an overlay with the renderer of this process (the renderer may not exist yet).
void AddRenderOverlay(RenderOverlay* overlay);
void RemoveRenderOverlay(RenderOverlay* overlay);

}  // namespace engine
