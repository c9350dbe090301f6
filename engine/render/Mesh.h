#pragma once
// Triangle mesh data kept on the CPU: positions, normals, texture coordinates and index
// ranges (sub-meshes, one per material slot). The renderer uploads it on first use and again
// whenever Version() changes. Shared between renderers through std::shared_ptr.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Aabb.h"

namespace engine {

struct GpuMesh;

/// A range of the index list drawn with one material slot.
struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
};

class Mesh {
public:
    Mesh() = default;
    /// A named, empty mesh.
    explicit Mesh(std::string name) : name(std::move(name)) {}
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// Replaces the vertices; normals and uvs are either empty or as long as positions.
    void SetVertices(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs);
    /// Replaces the triangles as one sub-mesh.
    void SetTriangles(std::vector<std::uint32_t> indices);
    /// Replaces the triangles with several sub-meshes (ranges of `indices`).
    void SetTriangles(std::vector<std::uint32_t> indices, std::vector<SubMesh> subMeshes);
    /// Computes smooth normals from the triangles (area weighted).
    void RecalculateNormals();

    const std::vector<glm::vec3>& Positions() const { return positions; }
    const std::vector<glm::vec3>& Normals() const { return normals; }
    const std::vector<glm::vec2>& Uvs() const { return uvs; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<SubMesh>& SubMeshes() const { return subMeshes; }
    std::size_t VertexCount() const { return positions.size(); }
    /// Local-space box around every vertex (valid after SetVertices).
    const Aabb& Bounds() const { return bounds; }
    /// Grows with every change of the data.
    std::uint64_t Version() const { return version; }

    /// The GPU copy, kept by the renderer (nullptr until first drawn).
    const std::shared_ptr<GpuMesh>& Gpu() const { return gpu; }
    /// Attaches the GPU copy (renderer use).
    void SetGpu(std::shared_ptr<GpuMesh> value) const { gpu = std::move(value); }

private:
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    Aabb bounds;
    std::uint64_t version = 1;
    mutable std::shared_ptr<GpuMesh> gpu;
};

}  // namespace engine
