#include "game/gameplay/traffic/CarHideUnvisibleParts.h"

#include "engine/core/GameObject.h"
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
            const float cameraZ = view->GetTransform().Position().z;
            for (const engine::Ref<engine::Rigidbody>& part : carParts) {
                engine::Rigidbody* body = part.Get();
                if (body && cameraZ > body->GetTransform().Position().z) body->GetGameObject().SetActive(false);
            }
        }
        co_await engine::WaitSeconds(1.0);
    }
}
