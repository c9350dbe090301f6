/*
 * Decides each late update, from the rig's current view, whether the frame counts as crash
 * filming, then projects the world boxes of the wheel and cars through the main camera to see if
 * one fills enough of the screen. The filming state outlives the crash view, carrying into the
 * follow view until a real-time deadline. ResetCounts clears the two counters but leaves that
 * state alone.
 */
#include "game/presentation/CrashViewWatch.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/LevelController.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/traffic/Car.h"
#include "game/presentation/CameraController.h"

namespace {

void AddBoundsOf(const engine::GameObject& root, std::vector<engine::Aabb>& out) {
    root.ForEachComponentInChildren<engine::MeshRenderer>(false, [&](const engine::MeshRenderer* renderer) {
        if (renderer->IsActiveAndEnabled()) out.push_back(renderer->WorldBounds());
    });
}

}  // namespace

void CrashViewWatch::ResetCounts() {
    crashFrames = 0;
    framesWithoutSubject = 0;
}

bool CrashViewWatch::ViewHoldsSubject(const engine::Camera& camera, const std::vector<engine::Aabb>& boxes, float minShare) {
    const float near = camera.NearClipPlane();
    for (const engine::Aabb& box : boxes) {
        if (box.IsEmpty()) continue;
        // Starts inside out, so the first corner in front sets both bounds.
        glm::vec2 low(1e9f), high(-1e9f);
        bool inFront = false;
        for (int i = 0; i < 8; ++i) {
            // The bits of i pick min or max per axis: i = 5 gives max.x, min.y, max.z.
            const glm::vec3 corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                                   (i & 4) ? box.max.z : box.min.z);
            const glm::vec3 v = camera.WorldToViewportPoint(corner);
            // Corners behind the camera project mirrored: they are left out, and a box with a
            // corner in front still counts by the corners it has there.
            if (v.z <= near) continue;
            inFront = true;
            low = glm::min(low, glm::vec2(v));
            high = glm::max(high, glm::vec2(v));
        }
        if (!inFront) continue;
        const glm::vec2 from = glm::max(low, glm::vec2(0.0f));
        const glm::vec2 to = glm::min(high, glm::vec2(1.0f));
        // A box off screen on both axes would otherwise pass: two negative sides multiply to a
        // positive area.
        if (to.x <= from.x || to.y <= from.y) continue;
        // Each box must reach the share by itself; areas are not summed. A visible part 0.1 wide
        // and 0.2 high gives 0.02.
        if ((to.x - from.x) * (to.y - from.y) >= minShare) return true;
    }
    return false;
}

void CrashViewWatch::LateUpdate() {
    const CameraController* rig = CameraController::Instance();
    const engine::Camera* camera = engine::Camera::Main();
    if (!rig || !rig->Target() || !camera) return;
    const PointOfView view = rig->CurrentView();
    const double now = engine::Time::UnscaledTime();
    if (view == PointOfView::Crash || view == PointOfView::CrashFull) {
        filming = true;
        // Clears the deadline, so a crash during the glide back earns a full new one.
        handBackUntil = -1.0;
    } else if (filming && view == PointOfView::Follow) {
        // Set on the first follow frame only; moving it every frame would keep it from ever
        // passing.
        if (handBackUntil < 0.0) handBackUntil = now + handBackSeconds;
        if (now > handBackUntil) filming = false;
    } else {
        filming = false;
    }
    if (!filming) return;
    ++crashFrames;
    subjects.clear();
    if (const LevelController* level = LevelController::Instance()) {
        if (const Wheel* wheel = level->wheel.Get()) AddBoundsOf(wheel->GetGameObject(), subjects);
        for (const engine::Ref<Car>& car : level->Cars())
            if (const Car* c = car.Get()) AddBoundsOf(c->GetGameObject(), subjects);
    }
    if (ViewHoldsSubject(*camera, subjects, minScreenShare)) return;
    ++framesWithoutSubject;
    engine::Log::Debug("CrashViewWatch - nothing filmed at frame " + std::to_string(engine::Time::FrameCount()) +
                       (view == PointOfView::Follow ? " (back to follow)" : " (crash view)"));
}
