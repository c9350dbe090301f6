/*
 * Registers running cameras and turns their settings into the matrices and point conversions
 * drawing and picking need. OnEnable() and OnDisable() keep the shared registry that Main() and
 * CollectCameras() read. World points go through the view and projection matrices to viewport
 * fractions, then through the rect to screen pixels; the way back inverts the same matrices into a
 * ray. Matrices are built anew on each call, so a moved transform or changed screen size takes
 * effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"

namespace engine {

// Also done here so that a camera destroyed while still enabled leaves no dangling pointer in the
// registry.
Camera::~Camera() { RenderRegistry<Camera>::Remove(this); }

Camera* Camera::Main() {
    const auto all = RenderRegistry<Camera>::All();
    for (Camera* c : all)
        if (c->GetGameObject().Tag() == MainCameraTag) return c;
    // The fallback follows registry order; depth plays no part in choosing the main camera.
    return all.empty() ? nullptr : all.front();
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    CollectCameras(out);
    return out;
}

void Camera::CollectCameras(std::vector<Camera*>& out) {
    out.clear();
    // Insertion by depth keeps enable order among equal depths and needs no scratch memory.
    for (Camera* c : RenderRegistry<Camera>::All()) {
        out.push_back(c);
        // Stops at an equal depth: adding a second 0 to depths 0, 5 swaps it past the 5 only,
        // giving 0, 0, 5 with the older camera first.
        for (std::size_t i = out.size() - 1; i > 0 && out[i - 1]->depth > out[i]->depth; --i) std::swap(out[i - 1], out[i]);
    }
}

// At 0 or 180 degrees the tangent in the perspective matrix would be zero or unbounded.
void Camera::SetFieldOfView(float degrees) { fieldOfView = std::clamp(degrees, 0.01f, 179.0f); }

// At least one pixel, so a zero-sized screen or rect cannot make Aspect() or ScreenToNdc() divide
// by zero.
float Camera::PixelWidth() const { return std::max(1.0f, rect.z * static_cast<float>(Screen::Width())); }
float Camera::PixelHeight() const { return std::max(1.0f, rect.w * static_cast<float>(Screen::Height())); }
float Camera::Aspect() const { return PixelWidth() / PixelHeight(); }

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // Our camera looks along +z with +x to the right; GL's looks along -z. Mirroring z turns
    // one into the other (and flips triangle winding, which the renderer accounts for).
    const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    // The conjugate of a unit quaternion is its inverse. Points are first moved relative to the
    // camera, then turned, then mirrored; the transform's scale is left out.
    const glm::mat4 rotation = glm::mat4_cast(glm::conjugate(t.Rotation()));
    return mirror * rotation * glm::translate(glm::mat4(1.0f), -t.Position());
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (orthographic) {
        const float h = orthographicSize;
        // With size 5 and aspect 2 the view spans -10..10 across and -5..5 up.
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjectionMatrix() * glm::vec4(world, 1.0f);
    // In perspective, w is zero for a point level with the camera. Points behind keep their
    // negative w, so their x and y come out mirrored; the negative z returned tells them apart.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const glm::vec3 ndc = glm::vec3(clip) / w;
    const float distance = glm::dot(world - GetTransform().Position(), GetTransform().Forward());
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, distance};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    const float x0 = rect.x * static_cast<float>(Screen::Width());
    const float y0 = rect.y * static_cast<float>(Screen::Height());
    return {x0 + v.x * PixelWidth(), y0 + v.y * PixelHeight(), v.z};
}

glm::vec2 Camera::ScreenToNdc(const glm::vec2& screen) const {
    const float x0 = rect.x * static_cast<float>(Screen::Width());
    const float y0 = rect.y * static_cast<float>(Screen::Height());
    // Undoes the rect mapping of WorldToScreenPoint(): over a full 800-pixel width, x = 0, 400,
    // 800 gives -1, 0, 1.
    return {(screen.x - x0) / PixelWidth() * 2.0f - 1.0f, (screen.y - y0) / PixelHeight() * 2.0f - 1.0f};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec2 ndc = ScreenToNdc(screen);
    const glm::mat4 inverse = glm::inverse(ViewProjectionMatrix());
    // Depths -1 and 1 are the near and far planes, so the ray starts on the near plane, not at the
    // camera's position.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    Ray ray;
    ray.origin = glm::vec3(nearPoint);
    ray.direction = glm::normalize(glm::vec3(farPoint - nearPoint));
    return ray;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Ray ray = ScreenPointToRay(glm::vec2(screen));
    const glm::vec3 forward = GetTransform().Forward();
    const glm::vec3 position = GetTransform().Position();
    // Walk along the ray until the point lies `screen.z` in front of the camera.
    const float along = glm::dot(ray.direction, forward);
    // A ray at right angles to forward never gains distance, and dividing by it would blow up.
    if (std::abs(along) < 1e-6f) return ray.origin;
    // The ray's origin is already some way out: with the near plane at 0.3 and screen.z = 10, a
    // central ray advances 9.7.
    const float start = glm::dot(ray.origin - position, forward);
    return ray.GetPoint((screen.z - start) / along);
}

void Camera::OnEnable() { RenderRegistry<Camera>::Add(this); }
void Camera::OnDisable() { RenderRegistry<Camera>::Remove(this); }

}  // namespace engine
