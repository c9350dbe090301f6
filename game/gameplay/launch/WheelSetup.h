#pragma once
// The level's wheel as plain data: its tyre, its body, its force model, the feel of a
// take-off and the looks of its trail, speed read-out and ground smoke. BuildWheel turns one
// into a wheel in a scene; the tuning file holds one of these. Lengths are world units.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "game/presentation/CameraShakePreset.h"
#include "game/presentation/ChromaticAberrationPreset.h"

/// A short, sharp camera kick for the wheel leaving the ground.
inline CameraShakePreset WheelTakeOffShake() {
    CameraShakePreset preset;
    preset.Amount = {0.12f, 0.18f, 2.0f};
    preset.Duration = 0.35f;
    preset.Speed = 18.0f;
    return preset;
}

/// A quick lens pulse for the wheel leaving the ground.
inline ChromaticAberrationPreset WheelTakeOffAberration() {
    ChromaticAberrationPreset preset;
    preset.duration = 0.12f;
    preset.strenght = 0.35f;
    return preset;
}

struct WheelSetup {
    // ---- tyre and body ----
    /// Tyre radius before the Size upgrade (which grows it up to twice this).
    float radius = 0.9f;
    /// Tyre width along the axle (the Size upgrade keeps it).
    float width = 0.7f;
    /// Mass in kg until the Mass upgrade sets it (a car part weighs about 0.5).
    float mass = 25.0f;
    /// Linear drag per second (kept low: the launch power is meant to carry).
    float drag = 0.05f;
    /// Angular drag per second.
    float angularDrag = 0.05f;

    // ---- force model ----
    /// Top speed once on the road, units per second.
    float maxMoveSpeed = 50.0f;
    /// Left and right lane limits as offsets from the wheel's starting x.
    glm::vec2 boundary{-3.0f, 3.0f};
    /// Where the drive pushes, from the centre in half-heights (above it: the push also rolls).
    glm::vec3 forceDirection{0.0f, 0.6f, 0.0f};
    /// Forward drive on the road, units per second squared.
    float accelerationOnGround = 50.0f;
    /// Forward drive in the air.
    float accelerationInAir = 25.0f;
    /// The drive holds the launch speed, but at least this (at maxMoveSpeed: always full drive).
    float minDriveSpeed = 50.0f;
    /// Allowed range of the sideways velocity.
    glm::vec2 velocityXMinMax{-2.0f, 2.0f};
    /// Cap of the upward speed once on the road (a bounce off a wreck is a hop, not a flight).
    float maxRiseSpeed = 10.0f;

    // ---- end of play ----
    /// How far past the road's edge (and before its start, past the end block) the wheel's
    /// centre may go before it counts as out of play.
    float outOfPlayMargin = 1.0f;
    /// Scaled seconds out of play that lose the level.
    float outOfPlaySeconds = 0.3f;
    /// Below this average speed along the road, over stillSeconds, the wheel has stalled.
    float stillSpeed = 1.0f;
    /// Scaled seconds in which the wheel must make stillSpeed's way before the finish decides.
    float stillSeconds = 3.0f;
    /// Scaled seconds from the launch in which the wheel must reach the finish, or it has stalled.
    float roadSeconds = 44.0f;

    // ---- take-off ----
    /// Wobble of the flying tyre per axis, degrees.
    glm::vec3 shakeStrength{0.0f, 6.0f, 6.0f};
    /// Seconds of the wobble.
    float shakeDuration = 1.0f;
    /// Swings of the wobble.
    int shakeVibratio = 20;
    /// Camera shake on take-off.
    CameraShakePreset takeOffShake = WheelTakeOffShake();
    /// Lens pulse on take-off.
    ChromaticAberrationPreset takeOffAberration = WheelTakeOffAberration();

    // ---- looks ----
    /// Rubber of the tyre.
    engine::Color tyreColor{0.07f, 0.07f, 0.08f, 1.0f};
    /// The tread blocks around it.
    engine::Color treadColor{0.14f, 0.14f, 0.15f, 1.0f};
    /// The rim.
    engine::Color rimColor{0.80f, 0.80f, 0.84f, 1.0f};
    /// The hub and its spokes.
    engine::Color hubColor{0.95f, 0.62f, 0.10f, 1.0f};
    /// Tread blocks around the tyre (0: a smooth tyre).
    int treadBlocks = 16;

    // ---- speed read-out ----
    /// Letter height of the read-out.
    float speedTextSize = 0.6f;
    /// Its colour.
    engine::Color speedTextColor{1.0f, 0.95f, 0.55f, 1.0f};
    /// How far above the top of the tyre it floats.
    float speedTextHeight = 0.8f;
    /// Camera distance at which the read-out has its full size; nearer it shrinks with the
    /// distance, so a close-up shows it no bigger on screen than the follow view does.
    float speedTextFullSizeDistance = 10.0f;

    // ---- trail and smoke ----
    /// Dust left behind the rolling tyre.
    engine::Color trailColor{0.62f, 0.58f, 0.52f, 0.30f};
    /// Dust puffs per second.
    float trailRate = 45.0f;
    /// Smoke of a ground contact.
    engine::Color smokeColor{0.85f, 0.82f, 0.76f, 0.55f};
    /// Puffs in one contact's smoke.
    int smokeBurst = 14;
    /// Smoke effects ready in the pool at once.
    int smokePoolSize = 8;
};
