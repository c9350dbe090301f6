/*
 * Draws the aiming line by moving a fixed set of point objects that are made once in Start and
 * then reused. The slingshot's aim events drive it: beginning to aim draws and then shows the
 * holder, each held frame draws again, and the release hides the holder. Every draw first advances
 * the shared phase theta, then places each point between its own slot and the next one.
 */
#include "game/gameplay/launch/SlingshotTrajectoryVisualizer.h"

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/launch/TrajectoryPointOutline.h"

void SlingshotTrajectoryVisualizer::Awake() { slingshot = GetComponent<Slingshot>(); }

void SlingshotTrajectoryVisualizer::Start() {
    if (Slingshot* sling = slingshot.Get()) {
        sling->OnAiming.Subscribe(this, &SlingshotTrajectoryVisualizer::Slingshot_OnAiming);
        sling->OnRelease.Subscribe(this, &SlingshotTrajectoryVisualizer::Slingshot_OnRelease);
        sling->OnBeginAim.Subscribe(this, &SlingshotTrajectoryVisualizer::Slingshot_OnBeginAim);
    }
    CreateVisualiztionPoints();
}

void SlingshotTrajectoryVisualizer::Slingshot_OnBeginAim() {
    // Drawn before the holder is shown, so the points don't appear for a moment where the last aim
    // left them.
    DrawTrajectory();
    SetHolderActive(true);
}

void SlingshotTrajectoryVisualizer::Slingshot_OnAiming() { DrawTrajectory(); }

void SlingshotTrajectoryVisualizer::Slingshot_OnRelease() { SetHolderActive(false); }

glm::vec3 SlingshotTrajectoryVisualizer::PointPosition(float t) const {
    const Slingshot* sling = slingshot.Get();
    const engine::GameObject* fire = sling ? sling->FirePoint() : nullptr;
    if (!fire) return glm::vec3(0.0f);
    const engine::Transform& f = fire->GetTransform();
    return f.Position() + glm::normalize(f.Forward()) * drawDistance * t;
}

void SlingshotTrajectoryVisualizer::CalculateTheta() {
    // The test comes before the step, so theta can end a frame slightly above 1; DrawTrajectory
    // clamps it for that reason.
    if (theta > 1.0f) theta = 0.0f;
    theta += trajectoryPointsMoveSpeed * engine::Time::DeltaTime();
}

void SlingshotTrajectoryVisualizer::CreateVisualiztionPoints() {
    visualizationPoints.clear();
    const engine::GameObject* asset = trajectoryAsset.Get();
    engine::GameObject* holder = trajectoryPointsHolder.Get();
    if (asset && holder) {
        const int count = std::max(0, trajectoryPointsCount);
        visualizationPoints.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            engine::GameObject* point = engine::Instantiate(*asset, &holder->GetTransform());
            if (auto* outline = point->GetComponent<TrajectoryPointOutline>()) {
                // With width 2 and 32 points, the first outline gets 2 and the last 2 * (1 -
                // 31/32) = 0.0625, so even the last stays above zero.
                outline->SetWidth(outlineWidth * (1.0f - static_cast<float>(i) / static_cast<float>(count)));
                outline->Refresh();
            }
            visualizationPoints.emplace_back(point);
        }
    }
    SetHolderActive(false);
}

void SlingshotTrajectoryVisualizer::DrawTrajectory() {
    CalculateTheta();
    const engine::GameObject* asset = trajectoryAsset.Get();
    // Scales start from the template's on every draw, so the curve's factor never builds up from
    // frame to frame.
    const glm::vec3 assetScale = asset ? asset->GetTransform().LocalScale() : glm::vec3(1.0f);
    const glm::quat tilt = glm::angleAxis(glm::radians(TiltDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
    const float phase = std::clamp(theta, 0.0f, 1.0f);
    const float count = static_cast<float>(visualizationPoints.size());
    const float floor = GetTransform().Position().y + minHeightAboveBase;
    for (std::size_t i = 0; i < visualizationPoints.size(); ++i) {
        engine::GameObject* point = visualizationPoints[i].Get();
        if (!point) continue;
        const float place = static_cast<float>(i);
        const glm::vec3 a = PointPosition(pointDistance * place);
        const glm::vec3 b = PointPosition(pointDistance * (place + 1.0f));
        engine::Transform& t = point->GetTransform();
        // The tilt turns the position about the world origin, not the fire point. A point at
        // height 2 and 11 units ahead lands at about 2 * 0.985 - 11 * 0.174 = 0.06.
        glm::vec3 at = tilt * (a + (b - a) * phase);
        // Raised only after the tilt, since it is the tilt that sinks the far points below the
        // floor.
        at.y = std::max(at.y, floor);
        t.SetPosition(at);
        t.SetLocalScale(assetScale * trajectoryPointsScaleCurve.Evaluate(place / count));
    }
}

void SlingshotTrajectoryVisualizer::SetHolderActive(bool value) {
    if (engine::GameObject* holder = trajectoryPointsHolder.Get()) holder->SetActive(value);
}
