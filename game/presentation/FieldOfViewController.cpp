/*
 * Eases the main camera's field of view toward a target set by the wheel's speed. Start subscribes
 * to level loads, and each load looks up the wheel's body again; until one is found, LateUpdate
 * changes nothing.
 */
#include "game/presentation/FieldOfViewController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/GameC.h"
#include "game/gameplay/launch/Wheel.h"

namespace {

// The wheel of the scene with build index `sceneId`, else the first one of any loaded scene.
Wheel* FindWheel(int sceneId) {
    if (engine::Scene* scene = engine::Runtime::Current().GetSceneByBuildIndex(sceneId)) {
        for (engine::GameObject* root : scene->RootObjects())
            if (Wheel* wheel = root->GetComponentInChildren<Wheel>()) return wheel;
    }
    return engine::FindObjectOfType<Wheel>();
}

}  // namespace

void FieldOfViewController::Awake() { cam = engine::Camera::Main(); }

void FieldOfViewController::Start() {
    if (GameC* game = GameC::Instance()) {
        untilDestroyed.Connect(game->OnLevelLoaded, this, &FieldOfViewController::OnLevelLoaded);
    }
}

void FieldOfViewController::OnLevelLoaded(int sceneId) {
    Wheel* wheel = FindWheel(sceneId);
    engine::Rigidbody* body = wheel ? wheel->Body() : nullptr;
    if (wheel && !body) body = wheel->GetComponent<engine::Rigidbody>();
    // With no wheel found this stores null, which stops LateUpdate from following the former
    // level's body.
    wheelRigidbody = body;
}

float FieldOfViewController::TargetFieldOfView(float speed) const {
    // Speed 50 gives t = 0.5, so 66 degrees with the default 60 to 72 range.
    const float t = std::clamp(speed / 100.0f, 0.0f, 1.0f);
    return fieldOfViewMinMax.x + (fieldOfViewMinMax.y - fieldOfViewMinMax.x) * t;
}

void FieldOfViewController::LateUpdate() {
    engine::Rigidbody* body = wheelRigidbody.Get();
    engine::Camera* camera = cam.Get();
    if (!body || !camera) return;
    const float target = TargetFieldOfView(glm::length(body->Velocity()));
    // The cap at 1 keeps a long frame from overshooting the target. At change speed 1, a 0.02 s
    // frame closes 2% of the gap.
    const float k = std::clamp(fieldOfViewChangeSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    camera->SetFieldOfView(camera->FieldOfView() + (target - camera->FieldOfView()) * k);
}
