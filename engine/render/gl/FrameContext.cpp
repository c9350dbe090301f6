/*
 * Turns a camera into matrices, axes and frustum planes, tests boxes against those planes, and
 * counts draws. The planes come from the combined matrix, so MayContain takes boxes in world
 * space.
 */
#include "engine/render/gl/FrameContext.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine::gl {

ViewState ViewState::Of(const Camera& camera) {
    ViewState v;
    const Transform& t = camera.GetTransform();
    v.view = camera.ViewMatrix();
    v.projection = camera.ProjectionMatrix();
    v.viewProj = v.projection * v.view;
    v.position = t.Position();
    v.forward = t.Forward();
    v.right = t.Right();
    v.up = t.Up();
    v.cullingMask = camera.CullingMask();
    // Rows of the clip matrix combine into the six planes (left, right, bottom, top, near, far).
    const glm::mat4 m = glm::transpose(v.viewProj);
    v.planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Scaling to a unit normal makes the plane equation a distance in world units; its sign, which
    // MayContain tests, does not change.
    for (glm::vec4& p : v.planes) p /= glm::length(glm::vec3(p));
    return v;
}

bool ViewState::MayContain(const Aabb& box) const {
    if (box.IsEmpty()) return false;
    for (const glm::vec4& p : planes) {
        // The box corner furthest along the plane's normal.
        const glm::vec3 far(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                            p.z >= 0 ? box.max.z : box.min.z);
        // When even this corner is behind the plane, the whole box is. A box beyond a frustum edge
        // can still pass, so true only means maybe.
        if (glm::dot(glm::vec3(p), far) + p.w < 0.0f) return false;
    }
    return true;
}

void FrameContext::Drew(int triangles) {
    ++stats.drawCalls;
    stats.triangles += triangles;
    if (pacing.Drew()) {
        glFlush();
        ++stats.submittedParts;
    }
}

}  // namespace engine::gl
