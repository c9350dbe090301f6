#pragma once
// Triangle mesh data kept on the CPU: positions, normals, texture coordinates and index
// ranges (sub-meshes, one per material slot). The renderer uploads it on first use and again
// whenever Version() changes. Shared between renderers through std::shared_ptr.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Aabb.h"

namespace engine {

struct GpuMesh;

class Mesh;

/// Another mesh stretched along its own axes: each vertex is the base's times `scale`, with the
/// base's triangles and uvs and its normals turned as the stretch turns them.
struct ScaledMesh {
    std::shared_ptr<const Mesh> base;
    glm::vec3 scale{1.0f};
};

/// A range of the index list drawn with one material slot.
struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
};

class Mesh {
public:
    /// An empty mesh.
    Mesh() = default;
    /// A named, empty mesh.
    explicit Mesh(std::string name) : name(std::move(name)) {}
    /// Copies the data; the copy uploads its own GPU copy.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    /// Name shown in logs.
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

    /// Vertex positions in local space.
    const std::vector<glm::vec3>& Positions() const { return positions; }
    /// Unit normals, one per vertex (or empty).
    const std::vector<glm::vec3>& Normals() const { return normals; }
    /// Texture coordinates, one per vertex (or empty).
    const std::vector<glm::vec2>& Uvs() const { return uvs; }
    /// Triangle corners, three per triangle.
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    /// Index ranges, one per material slot.
    const std::vector<SubMesh>& SubMeshes() const { return subMeshes; }
    /// Number of vertices.
    std::size_t VertexCount() const { return positions.size(); }
    /// What this mesh is a stretched copy of, so that copies of different sizes can draw together
    /// as copies of the base; none when it is no such copy or its data changed since.
    const std::optional<ScaledMesh>& ScaledFrom() const { return scaledFrom; }
    /// Records that this mesh is `base` stretched by `scale` (every component above 0). Checked
    /// against the data: false, and nothing recorded, when a vertex, uv, triangle or normal
    /// direction differs.
    bool SetScaledFrom(std::shared_ptr<const Mesh> base, const glm::vec3& scale);

    /// The normal every vertex shares (a flat sheet), or none when they differ or are missing.
    const std::optional<glm::vec3>& SharedNormal() const { return sharedNormal; }
    /// Local-space box around every vertex (valid after SetVertices).
    const Aabb& Bounds() const { return bounds; }
    /// Grows with every change of the data.
    std::uint64_t Version() const { return version; }

    /// The GPU copy, kept by the renderer (nullptr until first drawn).
    const std::shared_ptr<GpuMesh>& Gpu() const { return gpu; }
    /// Attaches the GPU copy (renderer use).
    void SetGpu(std::shared_ptr<GpuMesh> value) const { gpu = std::move(value); }

private:
    void FindSharedNormal();

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    Aabb bounds;
    std::optional<glm::vec3> sharedNormal;
    std::optional<ScaledMesh> scaledFrom;
    std::uint64_t version = 1;
    mutable std::shared_ptr<GpuMesh> gpu;
};

}  // namespace engine
