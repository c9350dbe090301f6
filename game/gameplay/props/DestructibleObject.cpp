/*
 * Swaps an intact prop for its pieces on the first matching trigger entry, then keeps switching
 * off the pieces the camera has passed. Awake gathers the piece nodes; OnTriggerEnter makes the
 * swap, sets off the effects and starts a routine that works through the gathered list.
 */
#include "game/gameplay/props/DestructibleObject.h"

#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "game/core/Extensions.h"
#include "game/presentation/CameraShaker.h"
#include "game/presentation/PostProcessingController.h"

void DestructibleObject::Awake() {
    fracturedObjects.clear();
    if (engine::GameObject* pieces = fractured.Get())
        for (engine::Transform* node : Extensions::GetComponentsInChildrenWithoutParent<engine::Transform>(pieces->GetTransform()))
            fracturedObjects.emplace_back(node);
    // A prop is authored with its pieces shown, so they can be collected here; an intact
    // prop then hides them until it shatters.
    engine::GameObject* intact = simple.Get();
    engine::GameObject* pieces = fractured.Get();
    if (intact && pieces && intact->ActiveSelf() && pieces->ActiveSelf()) Extensions::SetInactive(*pieces);
}

void DestructibleObject::OnTriggerEnter(engine::Collider& other) {
    if (!interactable || !Extensions::Includes(interactableMask, other.GetGameObject().Layer())) return;
    // Cleared before the event and the effects, so another collider entering, even from within a
    // listener, finds the prop already spent.
    interactable = false;
    OnAnyShattered.Raise(GetTransform().Position());
    if (engine::GameObject* intact = simple.Get()) Extensions::SetInactive(*intact);
    if (engine::GameObject* pieces = fractured.Get()) Extensions::SetActive(*pieces);
    if (CameraShaker* shaker = CameraShaker::Instance()) shaker->Shake(cameraShakePreset);
    if (PostProcessingController* lens = PostProcessingController::Instance())
        lens->AnimateChromaticAberration(chromaticAberrationPreset);
    engine::Haptics::Light();
    StartRoutine(HideFracturedObjectsRoutine());
}

engine::Routine DestructibleObject::HideFracturedObjectsRoutine() {
    engine::Ref<engine::Camera> camera(engine::Camera::Main());
    while (true) {
        // The camera is looked up once, at the shattering; if it is gone, this pass does nothing
        // and the loop goes on.
        if (engine::Camera* view = camera.Get()) {
            const float cameraZ = view->GetTransform().Position().z;
            for (const engine::Ref<engine::Transform>& handle : fracturedObjects) {
                engine::Transform* node = handle.Get();
                // Behind means a smaller z: a piece at z 40 is hidden once the camera stands at z
                // 41, while pieces ahead wait for a later pass.
                if (node && cameraZ > node->Position().z) Extensions::SetInactive(node->GetGameObject());
            }
        }
        co_await engine::WaitSeconds(HideFracturedObjectsInterval);
    }
}
