#pragma once
// Readers of the pieces that tuning.json and the level files share: the effect presets and
// the setups of the wheel, the slingshot and the finish. Each reads over a fallback, so a
// file writes only what it changes; the members are the fields by their names.
//   shake:       {"Amount": [right, up, fov], "Duration": 0.25, "Speed": 20}
//   slow motion: {"factor": 0.2, "enterTime": 0.1, "duration": 0.6, "leaveTime": 0.6}
//   aberration:  {"duration": 0.08, "strenght": 0.6}
// The curves of the presets keep their shipped shapes.

#include "game/content/ContentNode.h"
#include "game/economy/UpgradeController.h"
#include "game/gameplay/finish/FinishSetup.h"
#include "game/gameplay/launch/SlingshotSetup.h"
#include "game/gameplay/launch/WheelSetup.h"
#include "game/gameplay/traffic/HitBrace.h"
#include "game/presentation/CameraShakePreset.h"
#include "game/presentation/ChromaticAberrationPreset.h"
#include "game/presentation/PresentationTuning.h"
#include "game/presentation/SlowmotionPreset.h"

CameraShakePreset ReadShakePreset(const ContentNode& node, const CameraShakePreset& fallback);
SlowmotionPreset ReadSlowmotionPreset(const ContentNode& node, const SlowmotionPreset& fallback);
ChromaticAberrationPreset ReadAberrationPreset(const ContentNode& node, const ChromaticAberrationPreset& fallback);

/// {"radius", "width", "mass", "drag", "angularDrag", "maxMoveSpeed", "boundary": [left, right],
///  "accelerationOnGround", "accelerationInAir", "minDriveSpeed", "velocityXMinMax": [min, max], "maxRiseSpeed",
///  "outOfPlayMargin", "outOfPlaySeconds", "stillSpeed", "stillSeconds", "roadSeconds",
///  "takeOffShake": shake, "takeOffAberration": aberration}
WheelSetup ReadWheelSetup(const ContentNode& node, const WheelSetup& fallback);
/// {"fullSpeed", "fullMass", "braceMinMax": [min, max], "glancingBrace"}
HitBrace ReadHitBrace(const ContentNode& node, const HitBrace& fallback);
/// {"position": [x, y, z], "maxForcePower", "startForcePower", "pullDistance", "rotationSpeed",
///  "yawLimits": [min, max], "trajectoryPointsCount", "drawDistance", "minPerfectPercent", "minGoodPercent"}
SlingshotSetup ReadSlingshotSetup(const ContentNode& node, const SlingshotSetup& fallback);
/// {"segmentCount", "startMultipler", "multipliersStep", "segmentLength", "segmentWidth",
///  "runUpLength", "colorKeys": [{"color": C, "time": 0..1}, ...],
///  "wallCount", "firstWallSegment", "wallSegmentSpacing", "bricksPerRow", "bricksPerColumn",
///  "brickColor": C, "brickMassMinMax": [min, max], "limitWallHeight", "pushForceMinMax": [empty, full],
///  "entrySpeed", "tapStep", "idleStep", "fullPushReach", "pushReachPower",
///  "slowmotion": slow motion, "wallShake": shake, "wallAberration": aberration}
/// The walls must stand on segments: a wall past the last segment is an error at "wallCount".
FinishSetup ReadFinishSetup(const ContentNode& node, const FinishSetup& fallback);
/// {"wheelMassMinMax": [level 0, level 20], "wheelScaleMultiplier", "slignshotPower", "sizeMassGrowth"}
UpgradeTuning ReadUpgradeTuning(const ContentNode& node, const UpgradeTuning& fallback);
/// {"camera": {"points": [{"pointOfView": "Follow", "possitionOffset": [x, y, z],
///             "rotationOffset": [x, y, z], "lookAt": true, "moveSpeed", "rotationSpeed"}, ...],
///             "fieldOfViewMinMax": [rest, fast], "fieldOfViewChangeSpeed"},
///  "carHitSlowmotion": slow motion, "carCrashToShowUniqueCam": 3, "carHitShake": shake,
///  "hitAberration": aberration}
/// A point names its view; views left out keep theirs, a view named twice is an error.
PresentationTuning ReadPresentationTuning(const ContentNode& node, const PresentationTuning& fallback);
