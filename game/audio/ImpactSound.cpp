/*
 * Plays the body's sound with the impact speed as its strength, skipping slow hits and those
 * within the cooldown.
 */
#include "game/audio/ImpactSound.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/audio/GameAudio.h"

void ImpactSound::OnCollisionEnter(const engine::Collision& collision) {
    const float speed = glm::length(collision.relativeVelocity);
    const double now = engine::Time::UnscaledTime();
    if (speed < minSpeed || (last >= 0.0 && now - last < cooldown)) return;
    GameAudio* audio = GameAudio::Instance();
    if (!audio) return;
    // Set only for hits that pass the checks, so ignored ones do not prolong the cooldown.
    last = now;
    const glm::vec3 at = collision.contacts.empty() ? GetTransform().Position() : collision.contacts.front().point;
    audio->Play(sound, at, speed);
}
