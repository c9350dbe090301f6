#pragma once
// The level's slingshot as plain data: where it stands, the pull and its power, the turning
// of the aim, the line of trajectory points, the release rating and the colours of the frame.
// BuildSlingshot turns one into a slingshot (with the wheel resting in it) in a scene.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"

struct SlingshotSetup {
    // ---- placement ----
    /// Where the slingshot's base stands (world; the road surface is at y = 0).
    glm::vec3 position{0.0f, 0.0f, 0.0f};
    /// Height of the resting wheel's centre above the base (room for a wheel of twice the size).
    float seatHeight = 2.0f;

    // ---- pull and power ----
    /// Absolute ceiling of the launch power (velocity change, units per second).
    float maxForcePower = 300.0f;
    /// Power ceiling with no Power upgrade.
    float startForcePower = 50.0f;
    /// How far the pouch is drawn back at the top of the pull.
    float pullDistance = 1.2f;

    // ---- turning ----
    /// Degrees of yaw per pixel of sideways finger movement per second.
    float rotationSpeed = 2.5f;
    /// Lower and upper yaw limit, degrees.
    glm::vec2 yawLimits{-10.0f, 10.0f};
    /// Easing rate of the turn.
    float rotateTime = 10.0f;

    // ---- trajectory points ----
    // The line is tilted 10 degrees down about the world origin, so from a slingshot at the
    // origin it meets the road about 11 units ahead and runs on along the road from there:
    // the aim view sees the road beyond the wheel, so that is where the line must show.
    /// Number of points.
    int trajectoryPointsCount = 32;
    /// Spacing of the points as a share of the line's length.
    float pointDistance = 1.0f / 32.0f;
    /// Length of the line.
    float drawDistance = 32.0f;
    /// Marching speed, spacings per second.
    float trajectoryPointsMoveSpeed = 1.5f;
    /// Outline width of the first point (it thins toward the last).
    float outlineWidth = 2.0f;
    /// Diameter of a point.
    float pointSize = 0.45f;
    /// Colour of a point.
    engine::Color pointColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Colour of a point's outline.
    engine::Color outlineColor{0.10f, 0.12f, 0.22f, 1.0f};

    // ---- release rating ----
    /// A release above this share of the ceiling is perfect.
    float minPerfectPercent = 0.9f;
    /// A release above this share is good.
    float minGoodPercent = 0.5f;

    // ---- looks ----
    /// The base plank.
    engine::Color baseColor{0.36f, 0.23f, 0.13f, 1.0f};
    /// The fork.
    engine::Color frameColor{0.55f, 0.34f, 0.17f, 1.0f};
    /// The caps on the fork's tips.
    engine::Color capColor{0.25f, 0.26f, 0.30f, 1.0f};
    /// The rubber bands.
    engine::Color bandColor{0.85f, 0.18f, 0.14f, 1.0f};
    /// The leather pouch behind the wheel.
    engine::Color pouchColor{0.30f, 0.18f, 0.10f, 1.0f};
};
