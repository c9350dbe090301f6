/*
 * Builds each mesh on the CPU by adding vertices to a Builder, joining them by index into
 * triangles, and letting Finish() move the arrays into a new Mesh. Box and Cylinder also link
 * their mesh to a shared unit mesh, with the scale that stretches the unit into it. Those links go
 * through BuildBox and BuildCylinder, which set no link themselves, so units and sized meshes come
 * from the same code with the same vertex order.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

namespace engine {

namespace {

// Collects vertices and triangles; triangles are wound so that (b - a) x (c - a) points
// along the face's outward side, which is what the renderer treats as the front.
struct Builder {
    // The first three arrays run in parallel: one index names a position, its normal and its uv,
    // so only Vertex() should grow them.
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    // The three vertices must already be added, since their positions decide the winding.
    // `outward` needs only to point to the correct side; its length does not matter, so callers
    // may pass an unnormalised sum.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& outward) {
        const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::dot(n, outward) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // a, b, c, d go around the quad's edge in either direction.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, const glm::vec3& outward) {
        // Both triangles share the a-c diagonal, so the corners must follow the edge; a crossed
        // order would overlap the halves. Each half fixes its own winding.
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
    // Moves the arrays out, so a Builder makes one mesh and is then spent.
    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetVertices(std::move(positions), std::move(normals), std::move(uvs));
        mesh->SetTriangles(std::move(indices));
        return mesh;
    }
};

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

}  // namespace

namespace {

// The unit shapes the others are stretched copies of, made once per process and never changed:
// boxes of any size, and cylinders of one segment count, draw together as copies of these.
std::shared_ptr<Mesh> BuildBox(const glm::vec3& size);
std::shared_ptr<Mesh> BuildCylinder(float radius, float height, int segments);

std::shared_ptr<const Mesh> UnitBox() {
    // Calls BuildBox rather than Shapes::Box, which would re-enter this function while its static
    // is still being initialised.
    static const std::shared_ptr<const Mesh> unit = BuildBox(glm::vec3(1.0f));
    return unit;
}

std::shared_ptr<const Mesh> UnitCylinder(int segments) {
    static std::mutex guard;
    static std::map<int, std::shared_ptr<const Mesh>> units;
    // Held over both lookup and build, so threads asking for the same segment count at once get
    // one shared mesh and never see the map half changed.
    const std::lock_guard<std::mutex> lock(guard);
    std::shared_ptr<const Mesh>& unit = units[segments];
    if (!unit) unit = BuildCylinder(1.0f, 1.0f, segments);
    return unit;
}

}  // namespace

std::shared_ptr<Mesh> Shapes::Box(const glm::vec3& size) {
    std::shared_ptr<Mesh> mesh = BuildBox(size);
    mesh->SetScaledFrom(UnitBox(), size);
    return mesh;
}

std::shared_ptr<Mesh> Shapes::Cylinder(float radius, float height, int segments) {
    // Clamped before both uses, so the mesh and its unit have the same segment count.
    segments = std::max(3, segments);
    std::shared_ptr<Mesh> mesh = BuildCylinder(radius, height, segments);
    // The unit has radius 1 and height 1, so the scale is the dimensions themselves: radius 0.5
    // and height 2 give (0.5, 2, 0.5).
    mesh->SetScaledFrom(UnitCylinder(segments), {radius, height, radius});
    return mesh;
}

namespace {

std::shared_ptr<Mesh> BuildBox(const glm::vec3& size) {
    Builder b;
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec3 n = axes[axis] * sign;
            // u flips together with n, so v = n x u keeps the same direction on both faces of an
            // axis. For size (2, 4, 6) the +x face has c = (1, 0, 0), du = (0, 2, 0) and dv = (0,
            // 0, 3), so p0 is (1, -2, -3).
            const glm::vec3 u = axes[(axis + 1) % 3] * sign;
            const glm::vec3 v = glm::cross(n, u);
            const glm::vec3 c = n * h;
            const glm::vec3 du = u * h;
            const glm::vec3 dv = v * h;
            const auto p0 = b.Vertex(c - du - dv, n, {0, 0});
            const auto p1 = b.Vertex(c + du - dv, n, {1, 0});
            const auto p2 = b.Vertex(c + du + dv, n, {1, 1});
            const auto p3 = b.Vertex(c - du + dv, n, {0, 1});
            b.Quad(p0, p1, p2, p3, n);
        }
    }
    return b.Finish("Box");
}

std::shared_ptr<Mesh> BuildCylinder(float radius, float height, int segments) {
    Builder b;
    const float top = height * 0.5f;
    const float bottom = -top;
    // Side: a ring of vertex pairs with the seam duplicated for the uvs.
    const auto sideStart = static_cast<std::uint32_t>(b.positions.size());
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float a = t * Tau;
        const glm::vec3 n(std::cos(a), 0.0f, std::sin(a));
        b.Vertex(n * radius + glm::vec3(0, bottom, 0), n, {t, 0});
        b.Vertex(n * radius + glm::vec3(0, top, 0), n, {t, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Each pair is bottom then top, so s and s + 1 are this edge and s + 2 and s + 3 the next
        // one.
        const std::uint32_t s = sideStart + static_cast<std::uint32_t>(i) * 2;
        // The angle at the middle of the segment, 7.5 degrees for the first of 24, gives the flat
        // side's outward direction.
        const float a = (static_cast<float>(i) + 0.5f) / static_cast<float>(segments) * Tau;
        b.Quad(s, s + 2, s + 3, s + 1, {std::cos(a), 0.0f, std::sin(a)});
    }
    // Caps: a fan around a centre vertex each.
    for (float sign : {1.0f, -1.0f}) {
        // The caps get their own vertices because their normals point along y, while those of the
        // side point away from the axis.
        const glm::vec3 n(0, sign, 0);
        const float y = sign > 0 ? top : bottom;
        const auto centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
        const auto ringStart = static_cast<std::uint32_t>(b.positions.size());
        for (int i = 0; i < segments; ++i) {
            const float a = static_cast<float>(i) / static_cast<float>(segments) * Tau;
            const float cx = std::cos(a);
            const float cz = std::sin(a);
            b.Vertex({cx * radius, y, cz * radius}, n, {0.5f + 0.5f * cx, 0.5f + 0.5f * cz});
        }
        for (int i = 0; i < segments; ++i) {
            // The modulo joins the last triangle to the first ring vertex. No seam copy is needed
            // here, as the cap's uvs come from position and not from the angle.
            const auto next = ringStart + static_cast<std::uint32_t>((i + 1) % segments);
            b.Triangle(centre, ringStart + static_cast<std::uint32_t>(i), next, n);
        }
    }
    return b.Finish("Cylinder");
}

}  // namespace

std::shared_ptr<Mesh> Shapes::Sphere(float radius, int segments, int rings) {
    segments = std::max(3, segments);
    // Two rings is the least that gives each pole its own row of triangles below; with one, the r
    // == 0 branch would take the only row.
    rings = std::max(2, rings);
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = v * std::numbers::pi_v<float>;
        // One vertex more than there are segments: the last lies where the first does but carries
        // u = 1, so the texture does not run backwards across the closing segment.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float a = u * Tau;
            const glm::vec3 n(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
            b.Vertex(n * radius, n, {u, 1.0f - v});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t p0 = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
            const std::uint32_t p1 = p0 + 1;
            const std::uint32_t p2 = p1 + row;
            const std::uint32_t p3 = p0 + row;
            // The sphere is centred on the origin, so the sum of the corners points outward.
            const glm::vec3 outward = b.positions[p0] + b.positions[p1] + b.positions[p2] + b.positions[p3];
            // The pole rows have one degenerate corner each; emit only the real triangle there.
            if (r == 0) b.Triangle(p0, p2, p3, outward);
            else if (r == rings - 1) b.Triangle(p0, p1, p2, outward);
            else b.Quad(p0, p1, p2, p3, outward);
        }
    }
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Shapes::Plane(float width, float depth, int subdivisions) {
    subdivisions = std::max(1, subdivisions);
    Builder b;
    const glm::vec3 up(0, 1, 0);
    for (int z = 0; z <= subdivisions; ++z) {
        for (int x = 0; x <= subdivisions; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(subdivisions);
            const float v = static_cast<float>(z) / static_cast<float>(subdivisions);
            b.Vertex({(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, up, {u, v});
        }
    }
    // Vertices per grid line, so p0 + row is the same x on the next line. With 2 subdivisions row
    // is 3, and the cell at x = 1, z = 1 joins 4, 5, 8 and 7.
    const auto row = static_cast<std::uint32_t>(subdivisions + 1);
    for (int z = 0; z < subdivisions; ++z) {
        for (int x = 0; x < subdivisions; ++x) {
            const std::uint32_t p0 = static_cast<std::uint32_t>(z) * row + static_cast<std::uint32_t>(x);
            b.Quad(p0, p0 + 1, p0 + 1 + row, p0 + row, up);
        }
    }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> Shapes::Quad(float width, float height) {
    Builder b;
    const glm::vec3 n(0, 0, -1);
    const float hw = width * 0.5f;
    const float hh = height * 0.5f;
    const auto p0 = b.Vertex({-hw, -hh, 0}, n, {0, 0});
    const auto p1 = b.Vertex({hw, -hh, 0}, n, {1, 0});
    const auto p2 = b.Vertex({hw, hh, 0}, n, {1, 1});
    const auto p3 = b.Vertex({-hw, hh, 0}, n, {0, 1});
    // In this order the corners wind toward +z, so Triangle() swaps two indices of each half to
    // face -z.
    b.Quad(p0, p1, p2, p3, n);
    return b.Finish("Quad");
}

}  // namespace engine
