/*
 * Turns a level file into a LevelDescription by starting from the shared tuning and laying the
 * file's own sections over it. The road is read first because the slingshot, cars and props are
 * all checked against it. Car kinds and looks come through the cache, so levels read with the same
 * cache share them. The budget check runs last, once cars, props and finish are known.
 */
#include "game/content/LevelDescription.h"

#include <cmath>
#include <sstream>

#include "game/content/ContentNode.h"
#include "game/content/LevelBudget.h"
#include "game/content/LevelLookReader.h"
#include "game/content/PresetReaders.h"

namespace {

// Each default is the road's current value, so an absent member, or an absent look, changes
// nothing.
LevelRoad ReadRoad(const ContentNode& node) {
    LevelRoad road;
    road.length = node.Number("length", {20.0, 5000.0}, road.length);
    road.width = node.Number("width", {2.0, 100.0}, road.width);
    road.start = node.Number("start", {-1000.0, 1000.0}, road.start);
    road.barrierHeight = node.Number("barrierHeight", {0.0, 10.0}, road.barrierHeight);
    if (const auto look = node.OptionalObject("look")) {
        road.asphalt = look->Color("asphalt", road.asphalt);
        road.lines = look->Color("lines", road.lines);
        road.grass = look->Color("grass", road.grass);
        road.trees = look->Switch("trees", road.trees);
    }
    return road;
}

const std::vector<ContentChoice<PropKind>> PropKinds = {
    {"crate", PropKind::Crate},     {"bump", PropKind::Bump},       {"hanging", PropKind::Hanging},
    {"barrels", PropKind::Barrels}, {"cones", PropKind::Cones},     {"barrier", PropKind::Barrier},
    {"tyres", PropKind::Tyres},     {"ramp", PropKind::Ramp}};

// Whatever stands on the road stands between its edges and its ends.
void ExpectOnRoad(const ContentNode& node, std::string_view key, glm::vec3 at, const LevelRoad& road) {
    // The edges themselves count as on the road, and height is not checked. With a width of 8, x
    // may run from -4 to 4.
    if (std::abs(at.x) <= 0.5f * road.width && at.z >= road.start && at.z <= road.End()) return;
    std::ostringstream expected;
    expected << "a place on the road (x from " << -0.5f * road.width << " to " << 0.5f * road.width << ", z from "
             << road.start << " to " << road.End() << ")";
    // The message carries this level's actual limits, so the writer of the file can correct the
    // place without working them out.
    node.Fail(key, expected.str());
}

}  // namespace

LevelDescription ReadLevelDescription(const ContentFolder& content, const std::filesystem::path& relative,
                                      const GameTuning& tuning, LevelFileCache& cache) {
    return ContentNode::ReadFile(content, relative, [&](const ContentNode& root) {
        LevelDescription level;
        level.name = root.Text("name");
        // These copies are the fallbacks for the sections below, so they have to be made before
        // any of them is read.
        level.slingshot = tuning.slingshot;
        level.wheel = tuning.wheel;
        level.finish = tuning.finish;
        level.upgrades = tuning.upgrades;
        level.carHitSlowmotion = tuning.mainScene.presentation.carHitSlowmotion;
        level.carCrashToShowUniqueCam = tuning.mainScene.presentation.carCrashToShowUniqueCam;
        level.carArmShake = tuning.carArmShake;
        level.carHitBrace = tuning.carHitBrace;
        level.coinToAdd = tuning.coinToAdd;

        if (const auto road = root.OptionalObject("road")) level.road = ReadRoad(*road);
        if (const auto sling = root.OptionalObject("slingshot")) {
            level.slingshot = ReadSlingshotSetup(*sling, level.slingshot);
            // The merged position is checked, so a section that changes other members still has
            // the tuning's position tested against this road.
            ExpectOnRoad(*sling, "position", level.slingshot.position, level.road);
        } else if (level.slingshot.position.z < level.road.start || level.slingshot.position.z > level.road.End()) {
            // Here the level has no slingshot section, so the error names the member to add to the
            // level file.
            root.Fail("slingshot", "a slingshot placed on the road (the tuning's stands off it)");
        }
        if (const auto wheel = root.OptionalObject("wheel")) level.wheel = ReadWheelSetup(*wheel, level.wheel);
        // The nodes are kept in a variable because the budget check needs them later to point at
        // the car that fails.
        const std::vector<ContentNode> carNodes = root.OptionalObjects("cars", {0, LevelBudget::MaxCars});
        for (const ContentNode& node : carNodes) {
            LevelCar car;
            car.kind = node.Reference("kind", "cars");
            car.position = node.Vec3("position", {-10000.0, 10000.0});
            // The place is checked before the kind's file is opened, so a misplaced car is
            // reported ahead of any mistake in that file.
            ExpectOnRoad(node, "position", car.position, level.road);
            car.asset = CachedCarAsset(content, car.kind, cache.cars);
            // The default speed belongs to the kind, so the asset must be loaded by now.
            car.speed = node.Number("speed", {0.0, 100.0}, car.asset->startMoveSpeed);
            level.cars.push_back(std::move(car));
        }
        for (const ContentNode& node : root.OptionalObjects("props", {0, 64})) {
            PropSetup prop;
            prop.kind = node.OneOf("kind", PropKinds);
            prop.position = node.Vec3("position", {-10000.0, 10000.0});
            ExpectOnRoad(node, "position", prop.position, level.road);
            prop.coins = node.Switch("coins", prop.coins);
            prop.reach = node.Number("reach", {1.0, 200.0}, prop.reach);
            level.props.push_back(prop);
        }
        if (const auto finish = root.OptionalObject("finish")) level.finish = ReadFinishSetup(*finish, level.finish);
        // Without a look the path stays empty and the pointer null.
        if (const auto look = root.OptionalReference("look", "looks")) {
            level.lookFile = *look;
            level.look = CachedLevelLook(content, *look, cache.looks);
        }
        // A level over budget is reported before any member nobody asked for, as ReadFile looks
        // for those after this function returns.
        LevelBudget::Check(root, carNodes, level);
        return level;
    });
}

LevelDescription ReadLevelDescription(const ContentFolder& content, const std::filesystem::path& relative,
                                      const GameTuning& tuning) {
    // The cache ends with this call, but the level's shared pointers keep its assets and look
    // alive. Cars of one kind within the level still share one asset.
    LevelFileCache cache;
    return ReadLevelDescription(content, relative, tuning, cache);
}
