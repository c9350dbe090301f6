/*
 * These tests check generated meshes through their public data. One parameterised test takes each
 * built-in shape from a factory and checks its winding, its array sizes and its bounds. Two
 * further tests cover how a mesh handles bad indices and rebuilt normals, and how it keeps or
 * drops the record that it is a scaled copy of a shared unit shape.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Shapes.h"

namespace {

struct ShapeCase {
    std::string name;
    std::function<std::shared_ptr<engine::Mesh>()> make;
    glm::vec3 size;  // expected extent of the bounds
};

class ShapesTest : public ::testing::TestWithParam<ShapeCase> {};

// The renderer culls by winding: every triangle must turn its front ((b - a) x (c - a)) the way
// its vertex normals point, or the shape shows holes from outside.
TEST_P(ShapesTest, TrianglesFaceAlongTheirNormalsAndBoundsMatchTheSize) {
    const auto mesh = GetParam().make();
    const auto& p = mesh->Positions();
    const auto& n = mesh->Normals();
    const auto& idx = mesh->Indices();
    ASSERT_EQ(n.size(), p.size());
    ASSERT_EQ(mesh->Uvs().size(), p.size());
    ASSERT_FALSE(idx.empty());
    ASSERT_EQ(idx.size() % 3, 0u);
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        ASSERT_LT(idx[t + 2], p.size());
        // Left unnormalised, since only the sign of the dot product below counts. A triangle
        // without area gives a zero vector and fails too, because the test wants strictly more
        // than zero.
        const glm::vec3 face = glm::cross(p[idx[t + 1]] - p[idx[t]], p[idx[t + 2]] - p[idx[t]]);
        const glm::vec3 normal = n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]];
        EXPECT_GT(glm::dot(face, normal), 0.0f) << "triangle " << t / 3 << " of " << GetParam().name;
    }
    const glm::vec3 size = mesh->Bounds().Size();
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-4f);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-4f);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-4f);
    ASSERT_EQ(mesh->SubMeshes().size(), 1u);
    EXPECT_EQ(mesh->SubMeshes()[0].indexCount, idx.size());
}

// Cylinder(0.5f, 2.0f, 16) takes a radius and a height, hence the expected size {1, 2, 1}. Sixteen
// segments matter: a ring starting on the x axis then also has vertices on the z axis, while one
// of 10 segments would span only about 0.951 of the diameter in z and miss the 1e-4 tolerance.
INSTANTIATE_TEST_SUITE_P(
    AllShapes, ShapesTest,
    ::testing::Values(ShapeCase{"box", [] { return engine::Shapes::Box({2, 3, 4}); }, {2, 3, 4}},
                      ShapeCase{"cylinder", [] { return engine::Shapes::Cylinder(0.5f, 2.0f, 16); }, {1, 2, 1}},
                      ShapeCase{"sphere", [] { return engine::Shapes::Sphere(1.0f, 16, 12); }, {2, 2, 2}},
                      ShapeCase{"plane", [] { return engine::Shapes::Plane(4, 6, 3); }, {4, 0, 6}},
                      ShapeCase{"quad", [] { return engine::Shapes::Quad(2, 1); }, {2, 1, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(MeshTest, OutOfRangeIndicesAreRefusedAndNormalsCanBeRebuilt) {
    engine::Log::SetQuiet(true);
    engine::Mesh mesh("tri");
    mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {}, {});
    // Taken after SetVertices, so the increase checked below must come from the calls that follow.
    const auto before = mesh.Version();
    // With three vertices, index 7 is out of range; the whole list is dropped, not just the bad
    // entry.
    mesh.SetTriangles({0, 1, 7});
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(mesh.Indices().empty());
    mesh.SetTriangles({0, 1, 2});
    mesh.RecalculateNormals();
    EXPECT_GT(mesh.Version(), before);
    ASSERT_EQ(mesh.Normals().size(), 3u);
    EXPECT_NEAR(mesh.Normals()[0].y, 1.0f, 1e-6f);  // (0,0,1) x (1,0,0) points up
}

// Boxes and cylinders of any size are known as stretched unit shapes (what lets them batch);
// the record goes when the data change, and a base that does not match is refused.
TEST(MeshTest, StretchedShapesKnowTheirUnitShape) {
    struct Case {
        const char* what;
        std::shared_ptr<engine::Mesh> mesh;
        // For a cylinder this is {radius, height, radius}, so the unit cylinder has radius 1 and
        // height 1.
        glm::vec3 scale;
    } cases[] = {{"box", engine::Shapes::Box({2, 0.5f, 3}), {2, 0.5f, 3}},
                 {"unit box", engine::Shapes::Box(), {1, 1, 1}},
                 {"cylinder", engine::Shapes::Cylinder(0.3f, 1.7f, 10), {0.3f, 1.7f, 0.3f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& scaled = c.mesh->ScaledFrom();
        ASSERT_TRUE(scaled);
        EXPECT_EQ(scaled->scale, c.scale);
        EXPECT_EQ(scaled->base->Indices(), c.mesh->Indices());
    }
    // Compares pointers: both boxes must hold the very same base mesh, not two equal ones.
    EXPECT_EQ(cases[0].mesh->ScaledFrom()->base, cases[1].mesh->ScaledFrom()->base) << "every box shares one";
    EXPECT_NE(engine::Shapes::Cylinder(1, 1, 12)->ScaledFrom()->base, cases[2].mesh->ScaledFrom()->base)
        << "another segment count is another shape";

    const auto box = engine::Shapes::Box({2, 2, 2});
    const auto base = box->ScaledFrom()->base;
    EXPECT_FALSE(box->SetScaledFrom(base, {2, 2, 2.5f})) << "the vertices say otherwise";
    // A refused call also clears the record that Box had set, so the mesh is left with none.
    EXPECT_FALSE(box->ScaledFrom());
    EXPECT_FALSE(box->SetScaledFrom(engine::Shapes::Cylinder(), {2, 2, 2}));
    EXPECT_TRUE(box->SetScaledFrom(base, {2, 2, 2}));
    box->RecalculateNormals();
    EXPECT_FALSE(box->ScaledFrom()) << "changed data are no longer a copy";
}

}  // namespace
