/*
 * Rings a UI mesh by building eight shifted, recoloured copies and then the original in the work
 * mesh, and swapping the two, so the caller finds the result in its own mesh.
 */
#include "engine/ui/Outline.h"

#include <utility>

namespace engine {

void Outline::Apply(UiMesh& mesh, UiMesh& work) const {
    if (width <= 0.0f || mesh.Empty()) return;
    // Half the square root of two, so a diagonal copy moves by width rather than 1.41 times it.
    constexpr float Diagonal = 0.70710678f;
    const glm::vec2 directions[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                     {Diagonal, Diagonal}, {-Diagonal, Diagonal}, {Diagonal, -Diagonal}, {-Diagonal, -Diagonal}};
    UiMesh& out = work;
    out.Clear();
    out.vertices.reserve(mesh.vertices.size() * 9);
    out.indices.reserve(mesh.indices.size() * 9);
    for (const glm::vec2& d : directions) {
        // Indices count from each copy's own first vertex: with 4 vertices in the mesh, the third
        // copy starts at 8 and the original at 32.
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        for (const UiVertex& v : mesh.vertices) {
            UiVertex copy = v;
            copy.position += d * width;
            copy.color = {color.r, color.g, color.b, color.a * v.color.a};
            out.vertices.push_back(copy);
        }
        for (std::uint32_t i : mesh.indices) out.indices.push_back(base + i);
    }
    // The graphic itself goes last, on top of its outline.
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (std::uint32_t i : mesh.indices) out.indices.push_back(base + i);
    // Swapped, not moved: both keep their storage for the next graphic.
    std::swap(mesh.vertices, out.vertices);
    std::swap(mesh.indices, out.indices);
}

}  // namespace engine
