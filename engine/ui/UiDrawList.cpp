/*
 * Flattens the root canvases into one vertex and index list in screen space. Each canvas is laid
 * out before it is walked, because the walk reads rectangles and transforms. Each visible graphic
 * then fills the shared scratch mesh, gets its outlines, and is transformed, tinted and appended
 * to a batch.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEffect.h"

namespace engine {

void BuildUiDrawList(UiDrawList& out) {
    out.Clear();
    Canvas::CollectRootCanvases(out.roots);
    for (Canvas* canvas : out.roots) {
        canvas->UpdateLayout();
        AppendCanvas(*canvas, out);
    }
}

void AppendCanvas(Canvas& canvas, UiDrawList& out) {
    UiMesh& scratch = out.scratch;
    WalkCanvas(canvas, [&](const CanvasElement& e) {
        Graphic& g = *e.graphic;
        const Color tint = g.TintColor();
        if (e.group.alpha <= 0.0f || g.Color().a * tint.a <= 0.0f) return;
        scratch.Clear();
        g.PopulateMesh(scratch, e.rect->Rect());
        if (scratch.Empty()) return;
        GameObject& go = g.GetGameObject();
        // Runs before the transform, so the outline's width scales with the element. Several
        // outlines build on one another, the second ringing the first one's result.
        for (const auto& c : go.Components())
            if (auto* outline = dynamic_cast<Outline*>(c.get()); outline && outline->Enabled()) outline->Apply(scratch, out.outlineScratch);

        const glm::vec3 effects = UiEffect::ShaderStrengths(go);
        const glm::vec4 params{static_cast<float>(g.Shading()), effects.x, effects.y, effects.z};
        const glm::mat4& toScreen = e.rect->LocalToWorld();
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        for (const UiVertex& v : scratch.vertices) {
            UiVertex w = v;
            w.position = glm::vec2(toScreen * glm::vec4(v.position, 0.0f, 1.0f));
            w.color *= tint;
            w.color.a *= e.group.alpha;
            // Carried per vertex, so elements with different effects can share a batch.
            w.params = params;
            out.vertices.push_back(w);
        }

        UiTexture texture = g.Texture();
        // Only the last batch can grow, which keeps the draw order: textures A, B, A make three
        // batches. A new one opens before the indices go in, so firstIndex is right.
        if (out.batches.empty() || !(out.batches.back().texture == texture))
            out.batches.push_back({std::move(texture), static_cast<std::uint32_t>(out.indices.size()), 0});
        for (std::uint32_t i : scratch.indices) out.indices.push_back(base + i);
        out.batches.back().indexCount += static_cast<std::uint32_t>(scratch.indices.size());
    });
}

}  // namespace engine
