/*
 * Turns a local shape description into a world-space box and a scaled volume. WorldBounds splits
 * the placement matrix into scale (column lengths) and unit axes, then measures how far the shape
 * reaches along each world axis, while Volume is handed the scale directly. Negative sizes, radii
 * and heights count as positive, and a mesh without points yields zero extents or zero volume.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float Pi = 3.14159265358979f;

int AxisIndex(ShapeAxis a) { return static_cast<int>(a); }

// Largest absolute scale across the two axes other than `axis`.
float CrossScale(const glm::vec3& s, int axis) {
    // The modulo wraps to the other two axes: for Y (1) it reads indices 2 and 0, so a scale of
    // (2, 5, 3) gives 3.
    return std::max(std::abs(s[(axis + 1) % 3]), std::abs(s[(axis + 2) % 3]));
}

// Returns the column's xyz vector; callers apply glm::length to get the scale.
glm::vec3 ColumnLength(const glm::mat4& m, int i) { return glm::vec3(m[i]); }

}  // namespace

Bounds ColliderShape::WorldBounds(const glm::mat4& m) const {
    const glm::vec3 scale(glm::length(ColumnLength(m, 0)), glm::length(ColumnLength(m, 1)),
                          glm::length(ColumnLength(m, 2)));
    const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
    // Unit axes of the placement (scale removed).
    glm::vec3 axes[3];
    // A zero scale gives a zero axis, because dividing by it would put NaN into the box.
    for (int i = 0; i < 3; ++i) axes[i] = scale[i] > 0.0f ? ColumnLength(m, i) / scale[i] : glm::vec3(0.0f);

    switch (kind) {
        case Kind::Box: {
            const glm::vec3 half = glm::abs(size) * 0.5f * scale;
            glm::vec3 e(0.0f);
            // Sums how far each box axis reaches along the world axes: a unit cube turned 45
            // degrees about Z gets 0.354 + 0.354 = 0.707 along X and Y.
            for (int i = 0; i < 3; ++i) e += glm::abs(axes[i]) * half[i];
            return {c, e};
        }
        case Kind::Sphere: {
            // The shape stays a sphere under uneven scale, sized by the largest axis.
            const float r = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
            return {c, glm::vec3(r)};
        }
        case Kind::Capsule:
        case Kind::Cylinder: {
            const int ax = AxisIndex(axis);
            const float r = std::abs(radius) * CrossScale(scale, ax);
            const float halfLength = std::abs(height) * 0.5f * scale[ax];
            const glm::vec3 a = axes[ax];
            glm::vec3 e;
            if (kind == Kind::Capsule) {
                // Half the core line between the cap centres: height 2 and radius 0.5 give 1 - 0.5
                // = 0.5. The clamp makes a capsule shorter than its diameter count as a sphere.
                const float segment = std::max(0.0f, halfLength - r);
                e = glm::abs(a) * segment + glm::vec3(r);
            } else {
                // A disc of radius r across `a` reaches r * sqrt(1 - a_i^2) along world axis i.
                const glm::vec3 across = glm::sqrt(glm::max(glm::vec3(0.0f), glm::vec3(1.0f) - a * a));
                e = glm::abs(a) * halfLength + across * r;
            }
            return {c, e};
        }
        case Kind::ConvexMesh: {
            if (!points || points->empty()) return {c, glm::vec3(0.0f)};
            // Starts inverted, so the first point replaces both corners.
            glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
            for (const glm::vec3& p : *points) {
                const glm::vec3 w = glm::vec3(m * glm::vec4(p + center, 1.0f));
                lo = glm::min(lo, w);
                hi = glm::max(hi, w);
            }
            return Bounds::FromMinMax(lo, hi);
        }
    }
    return {c, glm::vec3(0.0f)};
}

float ColliderShape::Volume(const glm::vec3& scaleIn) const {
    const glm::vec3 s = glm::abs(scaleIn);
    switch (kind) {
        case Kind::Box: {
            const glm::vec3 d = glm::abs(size) * s;
            return d.x * d.y * d.z;
        }
        case Kind::Sphere: {
            const float r = std::abs(radius) * std::max({s.x, s.y, s.z});
            return 4.0f / 3.0f * Pi * r * r * r;
        }
        case Kind::Capsule: {
            const int ax = AxisIndex(axis);
            const float r = std::abs(radius) * CrossScale(s, ax);
            // Both caps together form one sphere, so their 2r comes off the length: height 2 and
            // radius 0.5 leave a cylinder of length 1.
            const float cylinder = std::max(0.0f, std::abs(height) * s[ax] - 2.0f * r);
            return Pi * r * r * cylinder + 4.0f / 3.0f * Pi * r * r * r;
        }
        case Kind::Cylinder: {
            const int ax = AxisIndex(axis);
            const float r = std::abs(radius) * CrossScale(s, ax);
            return Pi * r * r * std::abs(height) * s[ax];
        }
        case Kind::ConvexMesh: {
            // The box around the points: good enough to share a body's mass between colliders.
            if (!points || points->empty()) return 0.0f;
            glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
            for (const glm::vec3& p : *points) {
                // The centre is left out because shifting the points does not change the size of
                // their box.
                lo = glm::min(lo, p * s);
                hi = glm::max(hi, p * s);
            }
            const glm::vec3 d = hi - lo;
            return d.x * d.y * d.z;
        }
    }
    return 0.0f;
}

}  // namespace engine
