/*
 * Runs a brick wall through its states: gathered, loosed, then broken once by the wheel.
 * CollectBricks fills the list of handles that DetachBricks and SetBrickMass walk, so it has to
 * run before either has an effect. Breaking in fires the effects and events at once, while the
 * bricks turn light only after a delay.
 */
#include "game/gameplay/finish/FinishSegmentWall.h"

#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "game/core/CoroutineTemplate.h"
#include "game/core/Extensions.h"
#include "game/presentation/CameraShaker.h"
#include "game/presentation/PostProcessingController.h"

void FinishSegmentWall::CollectBricks() {
    bricks.clear();
    // The `true` takes in inactive objects, since the loose bricks may still be hidden behind the
    // intact block.
    for (engine::Rigidbody* brick : GetGameObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
        brick->SetMass(brickMass);
        bricks.emplace_back(brick);
    }
}

void FinishSegmentWall::DetachBricks() {
    if (engine::GameObject* intact = simple.Get()) Extensions::SetInactive(*intact);
    if (engine::GameObject* loose = fractured.Get()) Extensions::SetActive(*loose);
    // Shown just now, the bodies have joined the world; asleep they stay out of the solver
    // (and out of contact tests with each other and the track) until something hits them.
    for (const engine::Ref<engine::Rigidbody>& handle : bricks)
        if (engine::Rigidbody* brick = handle.Get()) brick->Sleep();
}

// Leaves brickMass as it was, so a later CollectBricks puts that mass back.
void FinishSegmentWall::SetBrickMass(float mass) {
    for (const engine::Ref<engine::Rigidbody>& handle : bricks)
        if (engine::Rigidbody* brick = handle.Get()) brick->SetMass(mass);
}

void FinishSegmentWall::OnTriggerEnter(engine::Collider& other) {
    // A collider on another layer leaves the wall's single hit unspent.
    if (!interactable || !Extensions::Includes(interactableMask, other.GetGameObject().Layer())) return;
    // Cleared before the events go out, so a second wheel contact cannot repeat them.
    interactable = false;
    engine::Haptics::Light();
    if (engine::ParticleSystem* effect = destroyEffect.Get()) effect->Play();
    OnWheelEntered.Raise();
    OnAnyWallHit.Raise(GetTransform().Position());
    if (CameraShaker* shaker = CameraShaker::Instance()) shaker->Shake(cameraShakePreset);
    if (PostProcessingController* lens = PostProcessingController::Instance())
        lens->AnimateChromaticAberration(chromaticAberrationPreset);
    StartRoutine(CoroutineTemplate::WaitAndDoCoroutine(HitBrickMassDelay, [this] { SetBrickMass(HitBrickMass); }));
}
