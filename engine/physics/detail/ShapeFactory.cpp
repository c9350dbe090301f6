/*
 * Builds Bullet collision shapes from collider geometry and object scale, and reads a working
 * radius back from a finished shape. BuildShape takes the size of the scale per axis, picks a
 * branch by the geometry's kind, clamps the dimensions and hands the new shape to the caller, who
 * owns it. InnerRadius works from the Bullet shape alone, so it needs neither the geometry nor the
 * scale. The functions share no state beyond the constants below.
 */
#include "engine/physics/detail/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/Convert.h"

namespace engine::detail {

namespace {

// Smallest half extent or radius given to boxes, spheres, capsules and cylinders, so a zero size
// or zero scale still yields a solid.
constexpr float MinExtent = 1e-4f;
// Bullet keeps a collision margin inside boxes and cylinders; on thin parts (glass panes)
// the default would eat the whole shape, so it shrinks with the smallest half extent.
constexpr float DefaultMargin = 0.04f;
constexpr float HullMargin = 0.005f;  // hulls grow by their margin: keep it small

// A half extent of 0.01 gets a margin of 0.002; from 0.2 upwards the default applies.
float MarginFor(float smallestHalf) { return std::min(DefaultMargin, 0.2f * smallestHalf); }

// A round section cannot become an ellipse, so the larger of the two scales across the axis
// counts. For axis 1 the indices are 2 and 0, that is z and x.
float CrossScale(const glm::vec3& s, int axis) { return std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]); }

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& g, const glm::vec3& scaleIn) {
    const glm::vec3 s = glm::abs(scaleIn);
    switch (g.kind) {
        case ColliderShape::Kind::Box: {
            const glm::vec3 half = glm::max(glm::abs(g.size) * 0.5f * s, glm::vec3(MinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Bullet takes the margin out of the box's stored extents, so the outer size stays at
            // `half` whatever margin is set.
            box->setMargin(MarginFor(std::min({half.x, half.y, half.z})));
            return box;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere stays round under uneven scale: radius 0.5 with scale (1, 2, 3) becomes
            // 1.5.
            const float r = std::max(std::abs(g.radius) * std::max({s.x, s.y, s.z}), MinExtent);
            return std::make_unique<btSphereShape>(r);
        }
        case ColliderShape::Kind::Capsule: {
            const int ax = static_cast<int>(g.axis);
            // At scale 1, a height of 2 with radius 0.5 leaves a cylinder of 1 between the caps. A
            // height below two radii leaves 0, which is a plain sphere.
            const float r = std::max(std::abs(g.radius) * CrossScale(s, ax), MinExtent);
            // Bullet's height is the cylinder between the caps.
            const float length = std::max(std::abs(g.height) * s[ax] - 2.0f * r, 0.0f);
            if (ax == 0) return std::make_unique<btCapsuleShapeX>(r, length);
            if (ax == 2) return std::make_unique<btCapsuleShapeZ>(r, length);
            return std::make_unique<btCapsuleShape>(r, length);
        }
        case ColliderShape::Kind::Cylinder: {
            const int ax = static_cast<int>(g.axis);
            const float r = std::max(std::abs(g.radius) * CrossScale(s, ax), MinExtent);
            const float halfLength = std::max(std::abs(g.height) * 0.5f * s[ax], MinExtent);
            btVector3 half(r, r, r);
            half[ax] = halfLength;
            std::unique_ptr<btCylinderShape> cyl;
            if (ax == 0) cyl = std::make_unique<btCylinderShapeX>(half);
            else if (ax == 2) cyl = std::make_unique<btCylinderShapeZ>(half);
            else cyl = std::make_unique<btCylinderShape>(half);
            cyl->setMargin(MarginFor(std::min(r, halfLength)));
            return cyl;
        }
        case ColliderShape::Kind::ConvexMesh: {
            auto hull = std::make_unique<btConvexHullShape>();
            // Bounds are not updated per point; recalcLocalAabb does it once, after the margin is
            // set.
            if (g.points)
                for (const glm::vec3& p : *g.points) hull->addPoint(ToBt(p * s), false);
            if (hull->getNumPoints() == 0) hull->addPoint(btVector3(0, 0, 0), false);
            hull->setMargin(HullMargin);
            hull->optimizeConvexHull();
            hull->recalcLocalAabb();
            return hull;
        }
    }
    // Reached only when the kind matches no case; it keeps the result from being null.
    return std::make_unique<btSphereShape>(MinExtent);
}

float InnerRadius(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return static_cast<const btSphereShape&>(shape).getRadius();
        case CAPSULE_SHAPE_PROXYTYPE:
            return static_cast<const btCapsuleShape&>(shape).getRadius();
        // Other shapes answer with half the shortest side of their bounding box: a 1 x 2 x 0.1 box
        // gives about 0.05.
        default: {
            btVector3 lo, hi;
            shape.getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 half = (hi - lo) * 0.5f;
            return std::max(MinExtent, std::min({half.x(), half.y(), half.z()}));
        }
    }
}

}  // namespace engine::detail
