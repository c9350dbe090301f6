/*
 * Swaps a car's intact pane for loose pieces once the car is broken and the pane's joint is gone.
 * Awake gathers the joint, bodies and renderers and measures how the pieces sit relative to the
 * pane. The car's OnDestroy event then starts a routine that polls the joint and calls
 * BreakWindshield. The broken flag ties these together: it ends the polling and makes the swap
 * happen once.
 */
#include "game/gameplay/traffic/CarBreakWindshield.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/PoolManager.h"
#include "game/gameplay/traffic/Car.h"
#include "game/gameplay/traffic/EmissionFlash.h"

void CarBreakWindshield::Awake() {
    if (engine::GameObject* glass = simpleObject.Get()) {
        simpleGlassJoint = glass->GetComponent<engine::FixedJoint>();
        simpleRigidbody = glass->GetComponent<engine::Rigidbody>();
    }
    if (engine::GameObject* holder = fracturedObjectsHolder.Get()) {
        for (engine::MeshRenderer* r : holder->GetComponentsInChildren<engine::MeshRenderer>(true))
            fracturedMeshRenderers.emplace_back(r);
        for (engine::Rigidbody* rb : holder->GetComponentsInChildren<engine::Rigidbody>(true))
            fracturedRigidbodies.emplace_back(rb);
    }
    car = GetGameObject().GetComponentInParent<Car>();
    // Stores the holder's pose in the pane's frame, so the swap can rebuild it wherever the pane
    // has gone. With the pane turned 90 degrees about y, a holder one unit along world +x is
    // stored as (0, 0, 1).
    if (simpleObject && fracturedObjectsHolder) {
        const engine::Transform& pane = simpleObject->GetTransform();
        const engine::Transform& pieces = fracturedObjectsHolder->GetTransform();
        const glm::quat paneTurnBack = glm::inverse(pane.Rotation());
        piecesInPanePosition = paneTurnBack * (pieces.Position() - pane.Position());
        piecesInPaneRotation = paneTurnBack * pieces.Rotation();
    }
}

void CarBreakWindshield::OnEnable() {
    if (Car* own = car.Get()) Listen(own->OnDestroy, &CarBreakWindshield::Car_OnDestroy);
}

void CarBreakWindshield::Car_OnDestroy() {
    // Shattered glass stays shattered: a second break must not throw the pieces again.
    if (!broken) StartRoutine(CheckWindshieldRoutine());
}

engine::Routine CarBreakWindshield::CheckWindshieldRoutine() {
    // If the event comes twice before the glass breaks, two routines poll; the first to find the
    // joint gone sets broken and the other ends here.
    while (!broken) {
        // An empty reference counts as a broken joint, so a pane that had no joint shatters on the
        // first check.
        if (!simpleGlassJoint) {
            BreakWindshield();
            co_return;
        }
        // Unscaled time keeps the checks equally frequent in slow motion.
        co_await engine::WaitUnscaled(0.01);
    }
}

void CarBreakWindshield::BreakWindshield() {
    if (broken) return;
    broken = true;
    OnAnyWindshieldBroken.Raise(GetTransform().Position());
    SpawnGlassBreakEffect();
    engine::GameObject* glass = simpleObject.Get();
    engine::GameObject* holder = fracturedObjectsHolder.Get();
    const glm::vec3 velocity = simpleRigidbody ? simpleRigidbody->Velocity() : glm::vec3(0.0f);
    if (glass && holder) {
        // The pane may have flown a little since its joint broke: the pieces appear where
        // it is now, not where it sat in the car.
        const engine::Transform& pane = glass->GetTransform();
        holder->GetTransform().SetPositionAndRotation(pane.Position() + pane.Rotation() * piecesInPanePosition,
                                                      pane.Rotation() * piecesInPaneRotation);
    }
    if (glass) glass->SetActive(false);
    if (holder) holder->SetActive(true);
    for (const engine::Ref<engine::Rigidbody>& piece : fracturedRigidbodies)
        if (engine::Rigidbody* rb = piece.Get()) rb->SetVelocity(velocity);
    HighlighFracturedParts();
}

void CarBreakWindshield::SpawnGlassBreakEffect() {
    ParticlePoolObject* asset = glassBreakEffectAsset.Get();
    PoolManager* pools = PoolManager::Instance();
    if (!asset || !pools) return;
    ParticlePoolObject* effect = pools->ReuseObject(*asset, GetTransform().Position(), asset->GetTransform().Rotation());
    if (!effect) return;
    // The duration comes from the asset, not the pooled copy; with no particle system found the
    // delay is 0.
    const engine::ParticleSystem* particles =
        asset->ParticleSystem() ? asset->ParticleSystem() : asset->GetComponent<engine::ParticleSystem>();
    effect->Destroy(particles ? particles->Duration() : 0.0f);
}

void CarBreakWindshield::HighlighFracturedParts() {
    for (const engine::Ref<engine::MeshRenderer>& ref : fracturedMeshRenderers)
        if (engine::MeshRenderer* renderer = ref.Get()) FlashEmissionRed(*renderer);
}
