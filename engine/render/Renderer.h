#pragma once
// The forward renderer: joins the frame loop at the render step and draws every running
// camera (ascending depth) into the scene image at the render scale, stretches it to the
// screen with the post effects, then draws the registered overlays. It needs a current
// OpenGL 3.3 core context for its whole life (the platform makes one); without rendering
// (--no-render) there is simply no renderer, and all render components stay plain data.

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Renderer : public Subsystem {
public:
    /// A renderer that draws nothing until Initialize() succeeds.
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Loads GL entry points and builds programs; false (with a log line) when the current
    /// context cannot run the renderer.
    bool Initialize();
    /// Compiles and warms every program variant the renderer may draw with, in every state the
    /// frames draw it in, and uploads the default fonts' atlases (loading the fonts when nobody
    /// has), so that no later frame pays for them. Call once after Initialize(), while the first
    /// screen is still covered.
    void Warm();
    /// Warm() for a run whose fog is off or in one of `fogModes`: programs of other fogs are
    /// left to be built when first drawn.
    void Warm(const std::vector<FogMode>& fogModes);
    /// True after a successful Initialize().
    bool IsReady() const;
    /// The renderer made last and still alive, or nullptr.
    static Renderer* Current();

    /// Draws the frame (the runtime's render step).
    void Render() override;
    /// The finished frame as drawn (overlays included), row 0 at the top. Valid after Render()
    /// until the buffers are swapped.
    Image CaptureFrame() const;
    /// Figures of the last Render().
    const RenderStats& Stats() const;
    /// Makes Render() wait until the GPU is done, so that timing a frame times its drawing too.
    void SetFinishEachFrame(bool value);
    /// Times each stage of the frame (Stats().passes), waiting for the GPU between stages, which
    /// slows the frame a little: for benchmarks.
    void SetPassTiming(bool value);
    /// Hands the frame to the driver in parts of `draws` draw calls (0: whole). Initialize()
    /// picks what suits the driver (SubmitPacing.h); this overrides it, for measuring.
    void SetSubmitInterval(int draws);
    /// The draws per part now (0: the frame whole).
    int SubmitInterval() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
