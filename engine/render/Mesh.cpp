/*
 * Fills and checks a mesh's CPU data and keeps what is derived from it in step: the bounds, the
 * shared normal, the stretched-copy record and the version. Vertices go in first, because
 * triangles are checked against the positions present at that moment, and recalculated normals
 * need both. Every change of vertices, triangles or normals drops the stretched-copy record and
 * raises the version, so SetScaledFrom has to come after the last of them.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

namespace engine {

// The GPU copy is not shared with a copied mesh: the copy uploads its own on first use.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      indices(other.indices),
      subMeshes(other.subMeshes),
      bounds(other.bounds),
      sharedNormal(other.sharedNormal),
      scaledFrom(other.scaledFrom) {}

Mesh::~Mesh() = default;

void Mesh::SetVertices(std::vector<glm::vec3> p, std::vector<glm::vec3> n, std::vector<glm::vec2> t) {
    if (!n.empty() && n.size() != p.size()) {
        Log::Warning("mesh '" + name + "': normal count differs from vertex count; normals dropped");
        n.clear();
    }
    if (!t.empty() && t.size() != p.size()) {
        Log::Warning("mesh '" + name + "': uv count differs from vertex count; uvs dropped");
        t.clear();
    }
    scaledFrom.reset();
    positions = std::move(p);
    normals = std::move(n);
    uvs = std::move(t);
    bounds = Aabb{};
    for (const glm::vec3& v : positions) bounds.Encapsulate(v);
    FindSharedNormal();
    ++version;
}

bool Mesh::SetScaledFrom(std::shared_ptr<const Mesh> base, const glm::vec3& scale) {
    // Any earlier record goes first, so a failed check leaves the mesh with none.
    scaledFrom.reset();
    // Written as a negated test so that a NaN scale is refused too. A mesh based on itself would
    // hold a shared pointer to itself and never be freed.
    if (!base || base.get() == this || !(scale.x > 0.0f && scale.y > 0.0f && scale.z > 0.0f)) return false;
    const Mesh& b = *base;
    if (b.positions.size() != positions.size() || b.normals.size() != normals.size() || b.uvs != uvs ||
        b.indices != indices || b.subMeshes.size() != subMeshes.size())
        return false;
    for (std::size_t i = 0; i < subMeshes.size(); ++i)
        if (b.subMeshes[i].indexStart != subMeshes[i].indexStart || b.subMeshes[i].indexCount != subMeshes[i].indexCount)
            return false;
    // Exactly: a batch places the base's vertices with the stretch in its placement.
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (b.positions[i] * scale != positions[i]) return false;
    // A stretch turns a normal as the inverse of the stretch does; the programs normalise it.
    for (std::size_t i = 0; i < normals.size(); ++i) {
        // For example, normal (0.6, 0.8, 0) under scale (2, 1, 1) turns to (0.3, 0.8, 0), about
        // (0.35, 0.94, 0) at unit length.
        const glm::vec3 turned = b.normals[i] / scale;
        const float length = glm::length(turned);
        if (!(length > 0.0f) || glm::length(turned / length - normals[i]) > 1e-5f) return false;
    }
    // The version stays as it is, since the vertex and index data have not changed.
    scaledFrom = ScaledMesh{std::move(base), scale};
    return true;
}

void Mesh::FindSharedNormal() {
    sharedNormal.reset();
    if (normals.empty()) return;
    for (const glm::vec3& n : normals)
        if (n != normals.front()) return;
    sharedNormal = normals.front();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> i) {
    // Counted before the move below, which may leave the list empty.
    const auto count = static_cast<std::uint32_t>(i.size());
    SetTriangles(std::move(i), {SubMesh{0, count}});
}

void Mesh::SetTriangles(std::vector<std::uint32_t> i, std::vector<SubMesh> ranges) {
    for (std::uint32_t index : i) {
        if (index >= positions.size()) {
            Log::Error("mesh '" + name + "': index " + std::to_string(index) + " is past the last vertex; triangles dropped");
            i.clear();
            ranges.clear();
            break;
        }
    }
    // Ranges are cut to the list: with 6 indices, start 4 and count 5 becomes count 2, and start 9
    // becomes an empty range at 6.
    for (SubMesh& r : ranges) {
        if (r.indexStart > i.size()) r.indexStart = static_cast<std::uint32_t>(i.size());
        if (r.indexStart + r.indexCount > i.size()) r.indexCount = static_cast<std::uint32_t>(i.size()) - r.indexStart;
    }
    scaledFrom.reset();
    indices = std::move(i);
    subMeshes = std::move(ranges);
    ++version;
}

void Mesh::RecalculateNormals() {
    scaledFrom.reset();
    normals.assign(positions.size(), glm::vec3(0.0f));
    // One or two indices left over at the end form no triangle and are skipped.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const glm::vec3& a = positions[indices[t]];
        const glm::vec3& b = positions[indices[t + 1]];
        const glm::vec3& c = positions[indices[t + 2]];
        const glm::vec3 n = glm::cross(b - a, c - a);  // length is twice the area: weights big faces more
        for (int k = 0; k < 3; ++k) normals[indices[t + k]] += n;
    }
    for (glm::vec3& n : normals) {
        const float len = glm::length(n);
        // A vertex in no triangle, or only in ones without area, has a zero sum and gets straight
        // up instead of a division by zero.
        n = len > 0.0f ? n / len : glm::vec3(0, 1, 0);
    }
    FindSharedNormal();
    ++version;
}

}  // namespace engine
