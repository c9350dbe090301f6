/*
 * Moves the speed-line effect with the wheel and sets its stretch on each physics step.
 * OnLevelLoaded refreshes the wheel and body references that FixedUpdate reads, and the stretch
 * drops to zero once the wheel or the effect is gone.
 */
#include "game/presentation/WarpEffectController.h"

#include "engine/core/Time.h"
#include "game/core/GameC.h"
#include "game/core/LevelController.h"
#include "game/gameplay/launch/Wheel.h"

void WarpEffectController::Awake() { TakeRenderer(); }

void WarpEffectController::TakeRenderer() {
    // Level loads call this again; once a renderer is held, its stretch is not reset here.
    if (warpEffectRend) return;
    engine::ParticleSystem* effect = warpEffect.Get();
    if (!effect) return;
    warpEffectRend = effect->GetComponent<engine::ParticleSystemRenderer>();
    if (engine::ParticleSystemRenderer* renderer = warpEffectRend.Get()) renderer->SetVelocityScale(0.0f);
}

void WarpEffectController::OnEnable() {
    if (GameC* game = GameC::Instance()) Listen(game->OnLevelLoaded, &WarpEffectController::OnLevelLoaded);
}

void WarpEffectController::OnLevelLoaded(int) {
    TakeRenderer();
    const LevelController* level = LevelController::Instance();
    Wheel* levelWheel = level ? level->Wheel() : nullptr;
    wheel = levelWheel;
    wheelTransform = levelWheel ? &levelWheel->GetGameObject() : nullptr;
    engine::Rigidbody* body = levelWheel ? levelWheel->Body() : nullptr;
    if (levelWheel && !body) body = levelWheel->GetComponent<engine::Rigidbody>();
    wheelRigidbody = body;
}

void WarpEffectController::FixedUpdate() {
    Wheel* followed = wheel.Get();
    engine::ParticleSystem* effect = warpEffect.Get();
    engine::ParticleSystemRenderer* renderer = warpEffectRend.Get();
    if (!followed || !effect) {
        // The level's wheel is gone (the level is being changed): no stale stretch meanwhile.
        if (renderer) renderer->SetVelocityScale(0.0f);
        return;
    }
    // Only the position follows the wheel, so its rolling does not turn the lines.
    effect->GetTransform().SetPosition(followed->GetTransform().Position() + moveOffset);
    engine::Rigidbody* body = wheelRigidbody.Get();
    if (!renderer || !body) return;
    // At 30 units per second, a step of 0.02 and a factor of 0.3 this gives 0.18; at time scale
    // 0.2 the step is 0.004 and the result 0.036.
    renderer->SetVelocityScale(glm::length(body->Velocity()) * engine::Time::FixedDeltaTime() * velocityScale);
}
