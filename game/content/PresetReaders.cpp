/*
 * Reads tuning presets and setups by laying the members of a content node over a fallback. Each
 * reader copies the fallback, then replaces one field at a time, giving the field's present value
 * as the default; what the node does not mention therefore survives, including fields that no
 * reader names. Ranges guard single values, and rules that join several values are checked on the
 * merged result. The larger readers call the preset readers for nested objects in the same way, so
 * partial overrides work at every depth.
 */
#include "game/content/PresetReaders.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Plain times may be zero, unlike the ramps below.
constexpr ContentNode::Range Seconds{0.0, 60.0};
// Ramps are divided by: they must take some time.
constexpr ContentNode::Range Ramp{0.001, 60.0};
constexpr ContentNode::Range Speed{0.0, 1000.0};
// Starts above zero, so a length read with this range cannot vanish.
constexpr ContentNode::Range Length{0.01, 1000.0};
constexpr ContentNode::Range World{-10000.0, 10000.0};
constexpr ContentNode::Range Share{0.0, 1.0};

// The spellings accepted for a point of view. A new view needs an entry here, and also room in the
// six-entry table and the list limit of ReadPresentationTuning.
const std::vector<ContentChoice<PointOfView>> Views = {
    {"Follow", PointOfView::Follow}, {"Crash", PointOfView::Crash}, {"Finish", PointOfView::Finish},
    {"Aim", PointOfView::Aim},       {"Start", PointOfView::Start}, {"CrashFull", PointOfView::CrashFull},
};

// A pair written [low, high] must not be the wrong way round.
glm::vec2 OrderedPair(const ContentNode& node, std::string_view key, ContentNode::Range range, glm::vec2 fallback) {
    // The check runs on the merged pair, so a fallback is held to the same rule. Equal ends pass:
    // [2, 2] is accepted as a single fixed value, while [3, -3] is reported under the key.
    const glm::vec2 pair = node.Vec2(key, range, fallback);
    if (pair.x > pair.y) node.Fail(key, "two numbers [low, high] with low at most high");
    return pair;
}

}  // namespace

// Duration uses the ramp range because the shake's progress is a division by it; zero is refused
// here rather than handled during play. The preset's curves are not read and come through from the
// fallback copy.
CameraShakePreset ReadShakePreset(const ContentNode& node, const CameraShakePreset& fallback) {
    CameraShakePreset preset = fallback;
    preset.Amount = node.Vec3("Amount", {0.0, 90.0}, preset.Amount);
    preset.Duration = node.Number("Duration", Ramp, preset.Duration);
    preset.Speed = node.Number("Speed", Speed, preset.Speed);
    return preset;
}

// The factor stops at 0.01, so a file can slow time a hundredfold but not halt it. The two ramps
// must take some time, while the hold between them may be zero, which makes the effect ease in and
// straight out again.
SlowmotionPreset ReadSlowmotionPreset(const ContentNode& node, const SlowmotionPreset& fallback) {
    SlowmotionPreset preset = fallback;
    preset.factor = node.Number("factor", {0.01, 1.0}, preset.factor);
    preset.enterTime = node.Number("enterTime", Ramp, preset.enterTime);
    preset.duration = node.Number("duration", Seconds, preset.duration);
    preset.leaveTime = node.Number("leaveTime", Ramp, preset.leaveTime);
    return preset;
}

// The duration may be zero here, as it is read with the plain time range and not the ramp one. The
// strength is a share from 0 to 1.
ChromaticAberrationPreset ReadAberrationPreset(const ContentNode& node, const ChromaticAberrationPreset& fallback) {
    ChromaticAberrationPreset preset = fallback;
    preset.duration = node.Number("duration", Seconds, preset.duration);
    preset.strenght = node.Number("strenght", Share, preset.strenght);
    return preset;
}

// Merges a wheel setup. The speeds and accelerations share one range and cannot be negative; the
// sideways limits are signed pairs and must be in order.
WheelSetup ReadWheelSetup(const ContentNode& node, const WheelSetup& fallback) {
    WheelSetup wheel = fallback;
    wheel.radius = node.Number("radius", {0.1, 5.0}, wheel.radius);
    wheel.width = node.Number("width", {0.05, 5.0}, wheel.width);
    wheel.mass = node.Number("mass", {0.01, 10000.0}, wheel.mass);
    wheel.drag = node.Number("drag", {0.0, 100.0}, wheel.drag);
    wheel.angularDrag = node.Number("angularDrag", {0.0, 100.0}, wheel.angularDrag);
    wheel.maxMoveSpeed = node.Number("maxMoveSpeed", Speed, wheel.maxMoveSpeed);
    wheel.boundary = OrderedPair(node, "boundary", {-100.0, 100.0}, wheel.boundary);
    wheel.accelerationOnGround = node.Number("accelerationOnGround", Speed, wheel.accelerationOnGround);
    wheel.accelerationInAir = node.Number("accelerationInAir", Speed, wheel.accelerationInAir);
    wheel.minDriveSpeed = node.Number("minDriveSpeed", Speed, wheel.minDriveSpeed);
    wheel.velocityXMinMax = OrderedPair(node, "velocityXMinMax", {-100.0, 100.0}, wheel.velocityXMinMax);
    wheel.maxRiseSpeed = node.Number("maxRiseSpeed", Speed, wheel.maxRiseSpeed);
    wheel.outOfPlayMargin = node.Number("outOfPlayMargin", {0.0, 100.0}, wheel.outOfPlayMargin);
    wheel.outOfPlaySeconds = node.Number("outOfPlaySeconds", {0.0, 60.0}, wheel.outOfPlaySeconds);
    wheel.stillSpeed = node.Number("stillSpeed", {0.0, 100.0}, wheel.stillSpeed);
    // The waiting time has a floor of 0.1 seconds, so it cannot be set to zero, although the speed
    // it goes with can.
    wheel.stillSeconds = node.Number("stillSeconds", {0.1, 60.0}, wheel.stillSeconds);
    wheel.roadSeconds = node.Number("roadSeconds", {1.0, 600.0}, wheel.roadSeconds);
    // The nested preset falls back to the one already in the wheel, not to a bare default: a file
    // that gives only "Amount" keeps the wheel's own Duration and Speed.
    if (const auto shake = node.OptionalObject("takeOffShake")) wheel.takeOffShake = ReadShakePreset(*shake, wheel.takeOffShake);
    if (const auto lens = node.OptionalObject("takeOffAberration"))
        wheel.takeOffAberration = ReadAberrationPreset(*lens, wheel.takeOffAberration);
    return wheel;
}

// The full mass and both ends of the brace pair must be above zero, while the full speed and the
// glancing brace may be zero.
HitBrace ReadHitBrace(const ContentNode& node, const HitBrace& fallback) {
    HitBrace brace = fallback;
    brace.fullSpeed = node.Number("fullSpeed", Speed, brace.fullSpeed);
    brace.fullMass = node.Number("fullMass", {0.01, 10000.0}, brace.fullMass);
    brace.braceMinMax = OrderedPair(node, "braceMinMax", {0.01, 100.0}, brace.braceMinMax);
    brace.glancingBrace = node.Number("glancingBrace", {0.0, 100.0}, brace.glancingBrace);
    return brace;
}

// The two powers are read before they are compared, so the rule holds for any mix of file and
// fallback. If the fallback starts at 30 and a file lowers only the maximum to 20, the read fails
// at "startForcePower", though the file never wrote that key.
SlingshotSetup ReadSlingshotSetup(const ContentNode& node, const SlingshotSetup& fallback) {
    SlingshotSetup sling = fallback;
    sling.position = node.Vec3("position", World, sling.position);
    sling.maxForcePower = node.Number("maxForcePower", {0.0, 10000.0}, sling.maxForcePower);
    sling.startForcePower = node.Number("startForcePower", {0.0, 10000.0}, sling.startForcePower);
    // The Power upgrade raises the ceiling up to the absolute one; a start above it is a slip.
    if (sling.startForcePower > sling.maxForcePower)
        node.Fail("startForcePower", "a power at most maxForcePower (" + std::to_string(sling.maxForcePower) + ")");
    sling.pullDistance = node.Number("pullDistance", {0.0, 10.0}, sling.pullDistance);
    sling.rotationSpeed = node.Number("rotationSpeed", {0.0, 1000.0}, sling.rotationSpeed);
    sling.yawLimits = OrderedPair(node, "yawLimits", {-90.0, 90.0}, sling.yawLimits);
    // At least one point is required, and 500 bounds the work a file can ask of the trajectory.
    sling.trajectoryPointsCount = node.WholeNumber("trajectoryPointsCount", {1, 500}, sling.trajectoryPointsCount);
    sling.drawDistance = node.Number("drawDistance", Length, sling.drawDistance);
    sling.minPerfectPercent = node.Number("minPerfectPercent", Share, sling.minPerfectPercent);
    sling.minGoodPercent = node.Number("minGoodPercent", Share, sling.minGoodPercent);
    return sling;
}

// Merges a finish setup. The order matters at the walls: segment count, wall count, first segment
// and spacing must all be read before the check that joins them.
FinishSetup ReadFinishSetup(const ContentNode& node, const FinishSetup& fallback) {
    FinishSetup finish = fallback;
    finish.segmentCount = node.WholeNumber("segmentCount", {1, 100}, finish.segmentCount);
    finish.startMultipler = node.Number("startMultipler", {0.0, 1000.0}, finish.startMultipler);
    finish.multipliersStep = node.Number("multipliersStep", {0.0, 1000.0}, finish.multipliersStep);
    finish.segmentLength = node.Number("segmentLength", {0.5, 100.0}, finish.segmentLength);
    finish.segmentWidth = node.Number("segmentWidth", {1.0, 100.0}, finish.segmentWidth);
    finish.runUpLength = node.Number("runUpLength", {0.0, 500.0}, finish.runUpLength);
    finish.triggerHeight = node.Number("triggerHeight", {0.5, 500.0}, finish.triggerHeight);
    // The colour keys are replaced as a whole, not merged one by one, since a gradient mixed from
    // two lists would make no sense. An empty result keeps the fallback's keys; otherwise there
    // are 2 to 8, and each colour and time is read without a fallback.
    const std::vector<ContentNode> keys = node.OptionalObjects("colorKeys", {2, 8});
    if (!keys.empty()) {
        finish.colorKeys.clear();
        for (const ContentNode& key : keys) finish.colorKeys.push_back({key.Color("color"), key.Number("time", Share)});
    }
    finish.wallCount = node.WholeNumber("wallCount", {0, 50}, finish.wallCount);
    finish.firstWallSegment = node.WholeNumber("firstWallSegment", {0, 99}, finish.firstWallSegment);
    finish.wallSegmentSpacing = node.WholeNumber("wallSegmentSpacing", {1, 100}, finish.wallSegmentSpacing);
    // Segments count from 0, so the last wall's index must be below the segment count. Three walls
    // from segment 2 with spacing 4 stand on 2, 6 and 10, which needs at least 11 segments.
    // Without walls the check is skipped, so the other two values do not matter. Lowering only the
    // segment count can also fail here, because the walls may come from the fallback.
    if (finish.wallCount > 0 &&
        finish.firstWallSegment + (finish.wallCount - 1) * finish.wallSegmentSpacing >= finish.segmentCount)
        node.Fail("wallCount", "walls that stand on the " + std::to_string(finish.segmentCount) + " segments");
    finish.bricksPerRow = node.WholeNumber("bricksPerRow", {1, 40}, finish.bricksPerRow);
    finish.bricksPerColumn = node.WholeNumber("bricksPerColumn", {1, 40}, finish.bricksPerColumn);
    finish.brickColor = node.Color("brickColor", finish.brickColor);
    finish.brickMassMinMax = OrderedPair(node, "brickMassMinMax", {0.001, 1000.0}, finish.brickMassMinMax);
    finish.limitWallHeight = node.Number("limitWallHeight", {0.1, 100.0}, finish.limitWallHeight);
    finish.pushForceMinMax = OrderedPair(node, "pushForceMinMax", {0.0, 10000.0}, finish.pushForceMinMax);
    finish.entrySpeed = node.Number("entrySpeed", {0.0, 1000.0}, finish.entrySpeed);
    // The two steps have opposite signs by their ranges: a tap can only add or do nothing, and
    // idling can only take away or do nothing.
    finish.tapStep = node.Number("tapStep", {0.0, 1.0}, finish.tapStep);
    finish.idleStep = node.Number("idleStep", {-1.0, 0.0}, finish.idleStep);
    finish.fullPushReach = node.Number("fullPushReach", {0.0, 10.0}, finish.fullPushReach);
    // The power cannot reach zero, where any reach above zero would give the same result of 1.
    finish.pushReachPower = node.Number("pushReachPower", {0.1, 10.0}, finish.pushReachPower);
    if (const auto slow = node.OptionalObject("slowmotion")) finish.slowmotion = ReadSlowmotionPreset(*slow, finish.slowmotion);
    if (const auto shake = node.OptionalObject("wallShake")) finish.wallShake = ReadShakePreset(*shake, finish.wallShake);
    if (const auto lens = node.OptionalObject("wallAberration"))
        finish.wallAberration = ReadAberrationPreset(*lens, finish.wallAberration);
    return finish;
}

// The mass pair must be in order, so the mass at the last level cannot be below the mass at the
// first. The scale multiplier and the mass growth are held to 0 to 1.
UpgradeTuning ReadUpgradeTuning(const ContentNode& node, const UpgradeTuning& fallback) {
    UpgradeTuning upgrades = fallback;
    upgrades.wheelMassMinMax = OrderedPair(node, "wheelMassMinMax", {0.01, 10000.0}, upgrades.wheelMassMinMax);
    upgrades.wheelScaleMultiplier = node.Number("wheelScaleMultiplier", {0.0, 1.0}, upgrades.wheelScaleMultiplier);
    upgrades.slignshotPower = node.Number("slignshotPower", {0.0, 1000.0}, upgrades.slignshotPower);
    upgrades.sizeMassGrowth = node.Number("sizeMassGrowth", {0.0, 1.0}, upgrades.sizeMassGrowth);
    return upgrades;
}

// Merges camera points, lens and hit effects. Camera points are matched by the view they name, not
// by their position in the list, so a file may list a few of them in any order.
PresentationTuning ReadPresentationTuning(const ContentNode& node, const PresentationTuning& fallback) {
    PresentationTuning tuning = fallback;
    if (const auto camera = node.OptionalObject("camera")) {
        // Marks the views already named in this list. The enum's value is the index, both here and
        // in the tuning's points, so the values must stay within 0 to 5.
        std::array<bool, 6> named{};
        for (const ContentNode& point : camera->OptionalObjects("points", {1, 6})) {
            const PointOfView view = point.OneOf("pointOfView", Views);
            const auto index = static_cast<std::size_t>(view);
            // Without this check a second entry for the same view would quietly be laid over the
            // first.
            if (named[index]) point.Fail("pointOfView", "a point of view not named before in this list");
            named[index] = true;
            // A reference into the result, so each line below writes straight into the tuning and
            // takes its fallback from the same record.
            CameraController::CameraPoint& record = tuning.camera.points[index];
            record.pointOfView = view;
            record.possitionOffset = point.Vec3("possitionOffset", {-100.0, 100.0}, record.possitionOffset);
            record.rotationOffset = point.Vec3("rotationOffset", {-360.0, 360.0}, record.rotationOffset);
            record.lookAt = point.Switch("lookAt", record.lookAt);
            record.moveSpeed = point.Number("moveSpeed", Speed, record.moveSpeed);
            record.rotationSpeed = point.Number("rotationSpeed", Speed, record.rotationSpeed);
        }
        // Read as a plain pair without the order check: the two numbers are the resting and the
        // fast view, not a low and a high end.
        tuning.camera.fieldOfViewMinMax = camera->Vec2("fieldOfViewMinMax", {1.0, 179.0}, tuning.camera.fieldOfViewMinMax);
        tuning.camera.fieldOfViewChangeSpeed =
            camera->Number("fieldOfViewChangeSpeed", Speed, tuning.camera.fieldOfViewChangeSpeed);
    }
    if (const auto slow = node.OptionalObject("carHitSlowmotion"))
        tuning.carHitSlowmotion = ReadSlowmotionPreset(*slow, tuning.carHitSlowmotion);
    // The count starts at 1, so the unique camera cannot be asked for at zero crashes.
    tuning.carCrashToShowUniqueCam = node.WholeNumber("carCrashToShowUniqueCam", {1, 1000}, tuning.carCrashToShowUniqueCam);
    if (const auto shake = node.OptionalObject("carHitShake")) tuning.carHitShake = ReadShakePreset(*shake, tuning.carHitShake);
    if (const auto lens = node.OptionalObject("hitAberration"))
        tuning.hitAberration = ReadAberrationPreset(*lens, tuning.hitAberration);
    return tuning;
}
