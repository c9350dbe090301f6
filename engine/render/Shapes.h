#pragma once
// Procedural meshes, centred on the origin, with outward normals and texture coordinates.

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class Shapes {
public:
    /// A box of the given full size, flat-shaded (each face has its own vertices and 0..1 uvs).
    static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    /// A closed cylinder along y: `radius`, full `height`, `segments` around (at least 3).
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    /// A smooth sphere: `segments` around, `rings` from pole to pole.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    /// A flat grid in the xz plane facing +y: `width` along x, `depth` along z.
    static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 1);
    /// A rectangle in the xy plane facing -z (toward a camera that looks along +z).
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
};

}  // namespace engine
