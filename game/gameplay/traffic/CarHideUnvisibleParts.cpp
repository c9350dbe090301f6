/*
 * Gathers the rigid bodies of a car's model when the car announces it, then starts a routine on
 * the car's OnDestroy event that switches off those the camera has left behind. Awake has to find
 * the car before OnEnable can subscribe, and carParts carries the bodies from one handler to the
 * other's routine.
 */
#include "game/gameplay/traffic/CarHideUnvisibleParts.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/CarModel.h"

void CarHideUnvisibleParts::Awake() { car = GetComponent<Car>(); }

void CarHideUnvisibleParts::OnEnable() {
    if (Car* own = car.Get()) {
        Listen(own->OnDestroy, &CarHideUnvisibleParts::Car_OnDestroy);
        Listen(own->OnCarModelInitialized, &CarHideUnvisibleParts::Car_OnCarModelInitialized);
    }
}

void CarHideUnvisibleParts::Car_OnCarModelInitialized(CarModel* model) {
    carParts.clear();
    if (!model) return;
    for (engine::Rigidbody* body : model->GetGameObject().GetComponentsInChildren<engine::Rigidbody>(true))
        carParts.emplace_back(body);
}

void CarHideUnvisibleParts::Car_OnDestroy() { StartRoutine(HideCarPartsRoutine()); }

engine::Routine CarHideUnvisibleParts::HideCarPartsRoutine() {
    engine::Ref<engine::Camera> camera = engine::Camera::Main();
    while (true) {
        if (engine::Camera* view = camera.Get()) {
            const glm::vec3 eye = view->GetTransform().Position();
            const glm::vec3 forward = view->GetTransform().Forward();
            for (const engine::Ref<engine::Rigidbody>& part : carParts) {
                engine::Rigidbody* body = part.Get();
                // A body can be gone by the time of a later pass, so each reference is checked
                // again.
                if (!body) continue;
                // Passed and out of sight: a crash view ahead of the wreck, looking back at it,
                // still films what lies behind its z.
                const glm::vec3 at = body->GetTransform().Position();
                // With the eye at z 20 and a part at z 12, a camera facing +z gives a dot of -8
                // and the part is hidden; facing -z gives +8 and it stays.
                if (eye.z > at.z && glm::dot(at - eye, forward) < 0.0f) body->GetGameObject().SetActive(false);
            }
        }
        co_await engine::WaitSeconds(1.0);
    }
}
