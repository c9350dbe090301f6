#pragma once
// Everything a finish is built from, as plain values a level file can fill. Lengths are world
// units, along +z from where the finish starts (the end of the road); the track's top is at
// y = 0 of the finish.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Gradient.h"
#include "game/gameplay/finish/FinishLayers.h"
#include "game/presentation/CameraShakePreset.h"
#include "game/presentation/ChromaticAberrationPreset.h"
#include "game/presentation/SlowmotionPreset.h"

/// The slow motion of the tap-tap phase: down fast, held through the three real seconds of
/// tapping (the wheel crawls on while the bar fills), back up as the push sends it off.
SlowmotionPreset DefaultFinishSlowmotion();
/// The shake of a wall the wheel breaks into.
CameraShakePreset DefaultWallShake();
/// The lens pulse of a wall the wheel breaks into.
ChromaticAberrationPreset DefaultWallAberration();
/// Green for the first segment through yellow, orange and red to purple for the last.
std::vector<engine::GradientColorKey> DefaultSegmentColors();

struct FinishSetup {
    // ---- segments ----
    /// Number of multiplier segments.
    int segmentCount = 20;
    /// Multiplier of the first segment.
    float startMultipler = 1.0f;
    /// Multiplier added from one segment to the next.
    float multipliersStep = 0.2f;
    /// Colour a reached segment takes by its place along the finish (0 first, 1 last).
    std::vector<engine::GradientColorKey> colorKeys = DefaultSegmentColors();
    /// Length of one segment along the track.
    float segmentLength = 4.0f;
    /// Width of the track and its segments.
    float segmentWidth = 8.0f;
    /// Thickness of the platforms under the track's top.
    float segmentThickness = 0.6f;
    /// Top of the even segments before they are reached.
    engine::Color segmentColor = engine::ColorFromBytes(222, 228, 238);
    /// Top of the odd segments before they are reached.
    engine::Color segmentColorAlt = engine::ColorFromBytes(196, 204, 220);
    /// Sides and bottom of the platforms, and the run-up track.
    engine::Color segmentSideColor = engine::ColorFromBytes(86, 94, 116);
    /// Height of a multiplier label (one em) lying on its segment.
    float labelSize = 1.7f;
    /// Colour of the multiplier labels.
    engine::Color labelColor = engine::ColorFromBytes(38, 42, 64);
    /// Real seconds a reached segment takes to change colour.
    float changeColorTime = 0.5f;
    /// Plain track from the start of the finish to the first segment: long enough that a wheel
    /// entering at full speed is still on it when the three seconds of tapping end.
    float runUpLength = 24.0f;
    /// Height of the segments' and walls' trigger volumes (tall, so a wheel bouncing over
    /// the bricks still reaches the segments it passes).
    float triggerHeight = 20.0f;

    // ---- walls ----
    /// Number of brick walls (as many as fit on the segments).
    int wallCount = 5;
    /// Segment index of the first wall.
    int firstWallSegment = 0;
    /// Segments from one wall to the next.
    int wallSegmentSpacing = 2;
    /// Distance of a wall from the start of its segment.
    float wallOffsetInSegment = 1.5f;
    /// Whole bricks in a row (rows in between hold one brick more, two of them halves).
    int bricksPerRow = 10;
    /// Rows of bricks.
    int bricksPerColumn = 6;
    /// Size of one brick (x across the track, y up, z along it).
    glm::vec3 brickSize{0.8f, 0.4f, 0.4f};
    /// Mass of a brick as built (the finish reweighs them on entry).
    float brickMass = 1.0f;
    /// Lightest (x) and heaviest (y) brick mass the wheel's Mass upgrade chooses between.
    glm::vec2 brickMassMinMax{0.1f, 1.0f};
    /// Colour of the bricks.
    engine::Color brickColor = engine::ColorFromBytes(184, 84, 58);
    /// Colour of the mortar between them.
    engine::Color mortarColor = engine::ColorFromBytes(226, 214, 196);
    /// Shake when the wheel breaks into a wall.
    CameraShakePreset wallShake = DefaultWallShake();
    /// Lens pulse when the wheel breaks into a wall.
    ChromaticAberrationPreset wallAberration = DefaultWallAberration();

    // ---- limit wall ----
    /// Gap between the last segment and the limit wall.
    float limitWallGap = 0.0f;
    /// Height of the limit wall.
    float limitWallHeight = 4.0f;
    /// Thickness of the limit wall.
    float limitWallThickness = 1.0f;
    /// Colour of the limit wall.
    engine::Color limitWallColor = engine::ColorFromBytes(52, 58, 86);
    /// Colour of the label on the limit wall (the top multiplier).
    engine::Color limitWallTextColor = engine::ColorFromBytes(255, 200, 46);

    // ---- entry and tap-tap ----
    /// Start of the entry trigger, from the start of the finish.
    float entryTriggerZ = 0.0f;
    /// Depth of the entry trigger along the track.
    float entryTriggerDepth = 2.0f;
    /// Width of the entry trigger (wider than the track, to catch a wheel off to the side).
    float entryTriggerWidth = 20.0f;
    /// Push at an empty (x) and at a full (y) tap bar.
    glm::vec2 pushForceMinMax{10.0f, 200.0f};
    /// Speed the wheel enters the finish with at most (0: as fast as it comes), so the tap
    /// phase, not the road, decides how far it goes.
    float entrySpeed = 0.0f;
    /// Fill a tap adds to the bar, and a frame without a tap (negative: takes away), before smoothing.
    float tapStep = 0.2f;
    float idleStep = -0.01f;
    /// Share of the way from the wheel to the end block that the push of a full bar would
    /// carry it on the braking track, bricks aside (0: no braking track, the wheel coasts).
    float fullPushReach = 0.0f;
    /// How the reach grows with the bar: a bar filled to p carries the wheel p^pushReachPower
    /// of the full bar's reach, whatever speed the wheel still had (1: in proportion).
    float pushReachPower = 1.0f;
    /// Slow motion of the entry.
    SlowmotionPreset slowmotion = DefaultFinishSlowmotion();

    // ---- layers ----
    /// Layers that set off the finish's triggers (the wheel's).
    int wheelMask = FinishLayers::WheelMask;
    /// Layer of the track, the platforms and the limit wall.
    int trackLayer = FinishLayers::Track;
    /// Layer of the bricks.
    int brickLayer = FinishLayers::Bricks;
    /// Layer of the trigger volumes.
    int triggerLayer = FinishLayers::Triggers;
};
