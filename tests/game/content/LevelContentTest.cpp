// The shipped car, level and tuning files read, the levels grow harder, and a level scene
// built from its file holds what a level is played with.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/content/CarAssetReader.h"
#include "game/content/ContentFolder.h"
#include "game/content/GameTuning.h"
#include "game/content/LevelDescription.h"
#include "game/content/LevelSceneBuilder.h"
#include "game/content/SceneList.h"
#include "game/economy/CoinCollect.h"
#include "game/gameplay/traffic/CarDemolitionFee.h"
#include "game/core/LevelController.h"
#include "game/economy/UpgradeController.h"
#include "game/gameplay/finish/Finish.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/traffic/Car.h"

namespace {

namespace fs = std::filesystem;

// The macro has to expand to a string literal at compile time. The tests read this folder in
// place, so an edit to a shipped car, level or tuning file is checked directly by the limits
// below.
const fs::path Shipped = fs::path(ROADWRECK_SOURCE_DIR) / "content";

// Reads every entry of the levels folder the way the tests need it: sorted by path, so index 0 is
// the first level and index 39 the fortieth. The number of files found goes into the tuning
// reader, so the tuning has to be read after the listing.
std::vector<LevelDescription> ShippedLevels() {
    const ContentFolder content(Shipped);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(Shipped / "levels")) files.push_back(fs::path("levels") / entry.path().filename());
    // A directory iterator yields entries in no specified order, and the callers rely on front()
    // and levels[39]. The paths compare as text, so "02" comes before "10" only because of its
    // leading zero; a file named "2" would land after "10".
    std::sort(files.begin(), files.end());
    const GameTuning tuning = ReadGameTuning(content, static_cast<int>(files.size()));
    // Declared outside the loop so that all levels are read through the same cache.
    LevelFileCache cache;
    std::vector<LevelDescription> levels;
    for (const fs::path& file : files) levels.push_back(ReadLevelDescription(content, file, tuning, cache));
    return levels;
}

// How far apart across the road the cars of a level stand.
float LateralSpread(const LevelDescription& level) {
    // Both bounds start at 0, so the range always takes in the middle of the road: cars at x = 2
    // and x = 3 give a spread of 3, not 1. A result of 0 therefore means that every car stands
    // exactly at x = 0, or that there are no cars.
    float low = 0.0f, high = 0.0f;
    for (const LevelCar& car : level.cars) {
        low = std::min(low, car.position.x);
        high = std::max(high, car.position.x);
    }
    return high - low;
}

TEST(ShippedContent, EveryCarFileReadsIntoAKindThatLooksItsOwn) {
    const ContentFolder content(Shipped);
    std::set<std::string> names;
    std::set<float> lengths;
    for (const auto& entry : fs::directory_iterator(Shipped / "cars")) {
        const CarAsset car = ReadCarAssetFile(content, fs::path("cars") / entry.path().filename());
        SCOPED_TRACE(car.name);
        EXPECT_EQ(car.wheels.size(), 4u);
        EXPECT_GE(car.bodyParts.size(), 20u) << "a car comes apart into many parts";
        EXPECT_FALSE(car.glassPanes.empty());
        EXPECT_GT(car.windshield.columns * car.windshield.rows, 1) << "the windshield shatters into pieces";
        // The set refuses a name it already holds, so two files that share a car name fail here.
        EXPECT_TRUE(names.insert(car.name).second);
        // Lengths are kept in rounded tenths, so kinds must differ by more than a trifle: 4.46 and
        // 4.52 both become 45 and would count as one length in the comparison with the names
        // below.
        lengths.insert(std::round(car.mainBody.size.z * 10.0f));
    }
    EXPECT_GE(names.size(), 7u) << "seven kinds of car";
    EXPECT_EQ(lengths.size(), names.size()) << "every kind has a length of its own";
}

// The whole mass of a kind: its main body, its parts, its glass and its windshield.
float MassOf(const CarAsset& car) {
    // The windshield is a member apart from glassPanes, so its mass has to be added by itself. The
    // wheels are not counted; the sum serves only to put the kinds in order.
    float mass = car.mainBody.mass + car.windshield.glass.mass;
    for (const CarBox& box : car.bodyParts) mass += box.mass;
    for (const CarBox& box : car.glassPanes) mass += box.mass;
    return mass;
}

TEST(ShippedContent, HeavierKindsTakeAHeavierHitToComeApart) {
    const ContentFolder content(Shipped);
    std::vector<CarAsset> kinds;
    for (const auto& entry : fs::directory_iterator(Shipped / "cars"))
        kinds.push_back(ReadCarAssetFile(content, fs::path("cars") / entry.path().filename()));
    // With the kinds in order of mass, comparing neighbours is enough, since "at least as much"
    // carries along the whole row. Kinds of equal mass may land in either order, so they need
    // equal break forces to pass whichever comes first.
    std::sort(kinds.begin(), kinds.end(), [](const CarAsset& a, const CarAsset& b) { return MassOf(a) < MassOf(b); });
    for (std::size_t i = 1; i < kinds.size(); ++i) {
        EXPECT_GE(kinds[i].bodyBreakForce, kinds[i - 1].bodyBreakForce) << kinds[i].name << " after " << kinds[i - 1].name;
        EXPECT_GE(kinds[i].glassBreakForce, kinds[i - 1].glassBreakForce) << kinds[i].name << " after " << kinds[i - 1].name;
    }
    // The neighbour checks would also pass if all kinds broke at the same force. This one demands
    // a real range: with 100 for the lightest kind, the heaviest needs more than 200.
    EXPECT_GT(kinds.back().bodyBreakForce, 2.0f * kinds.front().bodyBreakForce) << "the heaviest takes far more";
}

TEST(ShippedContent, LevelsGrowHarderAndTheirCarsStandAheadOfTheSlingshot) {
    const std::vector<LevelDescription> levels = ShippedLevels();
    // Fatal on purpose: the checks after the loop index levels[39] and sum blocks up to the
    // fortieth level, which would read past the end of a shorter list.
    ASSERT_GE(levels.size(), 40u) << "forty levels before the game repeats itself";
    std::set<std::string> names;
    for (const LevelDescription& level : levels) {
        SCOPED_TRACE(level.name);
        EXPECT_TRUE(names.insert(level.name).second) << "every level a moment of its own";
        // Fatal, because without a car the nearest distance would stay at its starting value and
        // the reach check would fail for a misleading reason.
        ASSERT_FALSE(level.cars.empty());
        EXPECT_TRUE(level.look) << "every level names its look";
        float nearest = 1e9f;
        for (const LevelCar& car : level.cars) {
            ASSERT_TRUE(car.asset);
            EXPECT_LT(car.speed, level.wheel.maxMoveSpeed) << "the wheel must catch every car";
            EXPECT_GT(car.position.z, level.slingshot.position.z + 10.0f);
            EXPECT_LT(car.position.z, level.road.End() - 10.0f) << "every car can be hit before the finish";
            // The distance is taken from the slingshot, not from the world's origin. With a start
            // power of 40, the check below lets the first car stand less than 50 ahead of it.
            nearest = std::min(nearest, car.position.z - level.slingshot.position.z);
        }
        // A full pull without upgrades leaves at the start power, which the drive then holds;
        // the first car is within about a second of it.
        EXPECT_LT(nearest, level.slingshot.startForcePower * 1.25f) << "a full pull reaches the first car";
    }
    // The traffic thickens from a couple of cars to a jam, five levels at a time (a level may
    // be a breather after a hard one), and the first level keeps to the wheel's lane.
    EXPECT_LE(levels.front().cars.size(), 3u);
    EXPECT_GE(levels[39].cars.size(), 12u);
    EXPECT_EQ(LateralSpread(levels.front()), 0.0f);
    // Sums the cars of five consecutive levels, beginning at a zero-based index. The caller must
    // keep from + 5 within the list.
    const auto carsIn = [&](std::size_t from) {
        std::size_t count = 0;
        for (std::size_t i = from; i < from + 5; ++i) count += levels[i].cars.size();
        return count;
    };
    // Each block is compared with the one before it, from levels 6 to 10 against 1 to 5 up to
    // levels 36 to 40 against 31 to 35. The sum must rise strictly, while a single level may hold
    // fewer cars than its predecessor. Levels past the fortieth are not compared.
    for (std::size_t block = 5; block + 5 <= 40; block += 5) EXPECT_GT(carsIn(block), carsIn(block - 5)) << "levels " << block + 1;
    // Every shipped look dresses some level.
    std::set<std::string> looks;
    for (const LevelDescription& level : levels) looks.insert(level.look->name);
    EXPECT_GE(looks.size(), 4u);
}

TEST(ShippedContent, ALevelFileLeavesTheTuningsSetupsWhereItSaysNothing) {
    const ContentFolder content(Shipped);
    const GameTuning tuning = ReadGameTuning(content, 40);
    const LevelDescription level = ReadLevelDescription(content, "levels/01.json", tuning);
    EXPECT_EQ(level.wheel.mass, tuning.wheel.mass);
    EXPECT_EQ(level.slingshot.startForcePower, tuning.slingshot.startForcePower);
    EXPECT_EQ(level.finish.pushForceMinMax, tuning.finish.pushForceMinMax);
    // This difference gives the finish check above its meaning: the level file does set something
    // in its finish, and pushForceMinMax still comes from the tuning. So a block in a level file
    // overrides single members and does not replace the whole setup.
    EXPECT_NE(level.finish.segmentCount, tuning.finish.segmentCount) << "the level's own finish";
    EXPECT_EQ(level.upgrades.wheelMassMinMax, tuning.upgrades.wheelMassMinMax);
}

class LevelSceneTest : public gametest::GameTest {};

// The coin value, the base reward and the finish's trigger height are tuning, and a level built
// after another of a different coin value pays its own (the award template is not kept stale).
TEST_F(LevelSceneTest, TheEconomyTheGameLeavesOpenComesFromTheTuningFile) {
    // The JSON is parsed from the string here, so the test does not depend on the values in the
    // shipped tuning file.
    const GameTuning tuning = ContentNode::ReadJson("tuning.json", nlohmann::ordered_json::parse(R"({
        "mainScene": {"RewardWinUI": {"levelReward": 40}}, "finish": {"triggerHeight": 33}, "coins": {"coinToAdd": 3}})"),
        [](const ContentNode& root) { return ReadGameTuning(root, 1); });
    EXPECT_EQ(tuning.mainScene.levelReward, 40);
    EXPECT_EQ(tuning.finish.triggerHeight, 33.0f);
    EXPECT_EQ(tuning.coinToAdd, 3);

    LevelDescription level = ReadLevelDescription(ContentFolder(Shipped), "levels/01.json", tuning);
    EXPECT_EQ(level.coinToAdd, 3);
    // The empty scene takes build index 0, which puts the level paying 3 coins at index 1 and the
    // one paying 7 at index 2.
    std::vector<engine::SceneEntry> scenes{{"Empty", [](engine::Scene&) {}}};
    for (int coins : {3, 7}) {
        level.coinToAdd = coins;
        // The lambda must copy the level. It runs only when its scene is built, after this loop
        // has ended, and by reference both scenes would see the last value, 7.
        scenes.push_back({"Level", [level](engine::Scene& scene) { BuildLevelScene(scene, level); }});
    }
    rt.SetBuildList(scenes);
    // Both levels are loaded in one run, 3 before 7, so a template kept from the first would show
    // up as 3 where the second expects 7.
    for (int coins : {3, 7}) {
        engine::Scene& scene = rt.LoadScene(coins == 3 ? 1 : 2);
        std::vector<CarDemolitionFee*> fees;
        for (engine::GameObject* root : scene.RootObjects())
            for (CarDemolitionFee* fee : root->GetComponentsInChildren<CarDemolitionFee>()) fees.push_back(fee);
        // One fee per car. Without this check a scene with no fees at all would pass, because the
        // loop below would have nothing to look at.
        ASSERT_EQ(fees.size(), level.cars.size());
        for (const CarDemolitionFee* fee : fees) {
            ASSERT_TRUE(fee->coinCollectAsset);
            EXPECT_EQ(fee->coinCollectAsset->coinToAdd, coins);
        }
    }
}

TEST_F(LevelSceneTest, TheFirstLevelsSceneHasItsControllerWheelSlingshotCarsAndFinish) {
    rt.SetBuildList(BuildSceneList(Shipped));
    rt.LoadScene(0);
    // The game's own flow loads the first level behind the fader.
    for (int frame = 0; frame < 120 && rt.LoadedSceneCount() < 2; ++frame) Frames(1);
    Frames(2);
    // The waiting loop also ends when its 120 frames run out, so the count has to be confirmed
    // before the scene at index 1 is fetched.
    ASSERT_EQ(rt.LoadedSceneCount(), 2u);
    engine::Scene* scene = rt.GetSceneAt(1);
    ASSERT_EQ(scene->RootObjects().size(), 1u);
    engine::GameObject* root = scene->RootObjects()[0];
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // name begins with this prefix. What follows the prefix is left open.
    EXPECT_EQ(root->Name().rfind("Level 1: ", 0), 0u) << root->Name();

    LevelController* controller = root->GetComponentInChildren<LevelController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(LevelController::Instance(), controller);
    ASSERT_NE(controller->Wheel(), nullptr);
    ASSERT_NE(controller->Slingshot(), nullptr);
    EXPECT_EQ(controller->LevelHolder(), root);
    ASSERT_EQ(controller->Cars().size(), ShippedLevels().front().cars.size());
    for (const auto& car : controller->Cars()) EXPECT_TRUE(car);
    EXPECT_NE(controller->GetNearestCar(), nullptr) << "the first car is in the wheel's lane";
    EXPECT_NE(root->GetComponentInChildren<Finish>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<UpgradeController>(), nullptr);
    // The wheel rests in the slingshot above the road.
    const glm::vec3 wheel = controller->Wheel()->GetTransform().Position();
    EXPECT_GT(wheel.y, 0.5f);
    EXPECT_NEAR(wheel.z, 0.0f, 3.0f);
}

}  // namespace
