#pragma once
// Draws mesh renderers for one view: opaque ones front to back with the ground last, then the
// extra passes, then transparent ones back to front. Each material is drawn with the program
// variant of the features it uses (SurfacePrograms).

#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "engine/render/gl/FrameContext.h"
#include "engine/render/gl/InstanceStream.h"
#include "engine/render/gl/SurfacePrograms.h"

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

    /// Builds the plain variant; false when the program does not compile.
    bool Initialize();
    /// Picks the visible renderers of `view`, chooses their variants and sorts them (call
    /// after the shadow pass and before the draws below).
    void Collect(const ViewState& view, FrameContext& frame);
    /// Opaque surfaces: objects nearest first, the ground after them.
    void DrawOpaque(const ViewState& view, FrameContext& frame);
    /// Active extra passes (flat-colour redraws of layers, see RenderPipeline).
    void DrawExtraPasses(const ViewState& view, FrameContext& frame);
    /// Transparent and additive surfaces, farthest first.
    void DrawTransparent(const ViewState& view, FrameContext& frame);
    /// Builds every variant and draws each once into the middle of the viewport in the states
    /// the frames draw it in (see the comments inside), so that the driver has translated them
    /// all for the bound framebuffer; of the fogged variants only those whose fog index (1
    /// linear, 2 exponential, 3 exponential squared) has its bit in `fogs`. Shadowed variants
    /// sample the given maps (filtered as hard and soft shadows are), textured ones each of
    /// `textures` (sampled as material textures are); the mesh drawn is `vao` (clip-space
    /// positions). False when a variant does not compile.
    bool Warm(const LightingState& lighting, GLuint hardShadowMap, GLuint softShadowMap,
              std::initializer_list<GLuint> textures, GLuint vao, GLsizei indexCount, unsigned fogs);

private:
    struct Item {
        MeshRenderer* renderer;
        const Material* material;
        std::uint32_t subMesh;
        std::uint32_t order;    // position in the collected list: equal keys keep it
        float key;              // sort distance (see Collect)
        bool ground;            // drawn after everything else that is opaque
        SurfaceVariant variant;
    };

    struct Run {
        std::uint32_t firstRecord;  // in the stream
        std::uint32_t copies;
    };
    static constexpr std::int32_t DrawnAlone = -1;
    static constexpr std::int32_t DrawnInRun = -2;  // drawn with the run of a nearer copy

    /// What copies of one batch have in common: mesh, sub-mesh, program, culling, winding, blend.
    using BatchKey = std::tuple<std::uintptr_t, std::uint32_t, int, bool, bool, int>;
    static BatchKey KeyOf(const Item& item, bool mirrored);
    /// Streams the per-copy values of `item`; returns its record.
    std::size_t AddRecord(const Item& item);
    /// Groups the opaque items into runs of copies and streams their per-copy values.
    void PrepareBatches();
    /// The same for neighbours in the transparent list (rebuilds the lists the opaque runs used).
    void PrepareTransparentRuns();
    /// One draw of every copy of `run`, led by `item`.
    void DrawRun(const Item& item, const Run& run, const ViewState& view, FrameContext& frame);
    SurfaceProgram* Use(const SurfaceVariant& variant, const ViewState& view, const LightingState& lighting);
    void BeginView(const LightingState& lighting);
    void DrawItem(const Item& item, const ViewState& view, FrameContext& frame);
    void DrawFlat(const Item& item, FrameContext& frame);
    /// A ground sheet that takes shadows: with the map lookup only inside the rectangles the
    /// casters' shadows can reach (ShadowReach), without it elsewhere.
    void DrawGround(const Item& item, const ViewState& view, FrameContext& frame);

    SurfacePrograms programs;
    SurfaceProgram* current = nullptr;
    std::uint64_t viewSerial = 0;
    std::vector<Item> opaque;
    std::vector<Item> transparent;
    // Batches of the opaque, then the transparent items, rebuilt each view; the lists keep their storage.
    std::vector<std::int32_t> lead;        // per item: its run, DrawnAlone or DrawnInRun
    std::vector<std::uint8_t> mirrored;    // per item: its placement turns the winding
    std::vector<std::uint32_t> keyed;      // the batchable items by batch, nearest first
    std::vector<Run> runs;
    InstanceStream stream;
    // The shadowed ground sheets of the view lie between these heights; DrawGround works out
    // their rectangles once per view.
    float groundLowest = 0.0f, groundHighest = 0.0f;
    std::vector<PixelRect> groundRects;
    int groundCovered = 0;
    bool groundRectsReady = false;
};

}  // namespace engine::gl
