#pragma once
// The UI of one frame as triangles in screen pixels (origin bottom-left, y up), split into
// batches that share a texture. Built without GL, so what the canvas draws can be checked in
// tests; the UI renderer only uploads and draws it.

#include <cstdint>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;

/// A run of triangles drawn with one texture.
struct UiDrawBatch {
    UiTexture texture;
    std::uint32_t firstIndex = 0;  // into UiDrawList::indices
    std::uint32_t indexCount = 0;
};

/// Everything the UI draws in one frame, in draw order.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawBatch> batches;
    // Working memory of BuildUiDrawList, kept with the list so that a frame allocates nothing.
    UiMesh scratch;
    UiMesh outlineScratch;
    std::vector<Canvas*> roots;

    /// Empties the list, keeping its storage.
    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

/// Lays out every root canvas and appends its elements to `out` (cleared first), lower sort
/// order first, each canvas in hierarchy order. Elements with no visible alpha are left out.
void BuildUiDrawList(UiDrawList& out);
/// Appends one canvas (already laid out) to `out`; its scratch meshes are reused between elements.
void AppendCanvas(Canvas& canvas, UiDrawList& out);

}  // namespace engine
