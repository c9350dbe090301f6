#pragma once
// Meshes the cars of a level share by shape (boxes by size, wheels by radius and width): the
// renderer draws every copy of one mesh in one go, so cars of one kind cost a draw per shape.

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/Mesh.h"

class CarMeshes {
public:
    /// What kind of shape a key names.
    enum class Shape { Box, Wheel };
    /// The mesh of `shape` with measures `a`, `b`, `c`, made by `make()` the first time.
    template <class Make>
    std::shared_ptr<engine::Mesh> Of(Shape shape, float a, float b, float c, Make make) {
        std::shared_ptr<engine::Mesh>& mesh = meshes[std::make_tuple(shape, a, b, c)];
        if (!mesh) mesh = make();
        return mesh;
    }

private:
    std::map<std::tuple<Shape, float, float, float>, std::shared_ptr<engine::Mesh>> meshes;
};
