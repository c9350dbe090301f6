/*
 * Ties a particle emitter to the wheel on its own object or above: the launch event starts it, and
 * each Update moves it one wheel size straight down from the wheel's centre, however the wheel has
 * rolled.
 */
#include "game/gameplay/launch/WheelTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/launch/Wheel.h"

void WheelTrail::Awake() {
    wheel = GetGameObject().GetComponentInParent<Wheel>();
    if (!trail) trail = GetComponent<engine::ParticleSystem>();
}

void WheelTrail::Start() {
    if (Wheel* w = wheel.Get()) untilDestroyed.Connect(w->OnPushed, this, &WheelTrail::Wheel_OnPushed);
}

void WheelTrail::Update() {
    if (const Wheel* w = wheel.Get())
        GetTransform().SetPosition(w->GetTransform().Position() + glm::vec3(0.0f, -1.0f, 0.0f) * w->GetSize());
}

void WheelTrail::Wheel_OnPushed() {
    if (engine::ParticleSystem* emitter = trail.Get()) emitter->Play();
}
