#pragma once
// The triangles one UI element contributes to a frame: positions in the element's local space
// (canvas units) while the element builds them, screen pixels once the canvas batches them.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace engine {

/// How the UI shader treats a vertex's texture.
enum class UiShading : std::uint8_t {
    Colour = 0,          // RGBA texture (or plain white) times the vertex colour
    DistanceField = 1,   // single-channel glyph distance field: coverage times the vertex colour
};

/// One vertex of the UI batch.
struct UiVertex {
    glm::vec2 position{0.0f};  // local units while built, screen pixels once batched
    glm::vec2 uv{0.0f};        // texture coordinate, v = 0 at the texture's top row
    Color color{1.0f};         // multiplies the texture
    // x: UiShading, y: grey-out strength, z: darken strength, w: shine strength (all 0..1).
    glm::vec4 params{0.0f};
};

/// Triangles of one element.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle

    /// Empties the mesh, keeping its storage.
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// True when there is no triangle.
    bool Empty() const { return indices.empty(); }
    /// Adds a vertex and returns its index.
    std::uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, const Color& color) {
        vertices.push_back({position, uv, color, glm::vec4(0.0f)});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    /// Adds a triangle of three vertex indices.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// Adds an axis-aligned quad; `uvMin` is the uv at `min`, `uvMax` at `max`.
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const Color& color) {
        const std::uint32_t a = AddVertex(min, uvMin, color);
        const std::uint32_t b = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
        const std::uint32_t c = AddVertex(max, uvMax, color);
        const std::uint32_t d = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
};

}  // namespace engine
