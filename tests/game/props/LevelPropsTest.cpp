// The shipped levels each give the wheel props to hit besides cars, on its line and clear of
// the launch; a level file naming a prop kind the game does not know is refused by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "../GameTestSupport.h"
#include "game/content/ContentError.h"
#include "game/content/ContentFolder.h"
#include "game/content/GameTuning.h"
#include "game/content/LevelDescription.h"

namespace {

namespace fs = std::filesystem;

// Each shipped level is read with the game's own reader and checked prop by prop, with the level's
// name in the trace of a failure. Kinds and paying props are gathered over the whole set and
// judged after the loop, so a single level may lack a kind or pay nothing.
TEST(ShippedProps, EveryLevelHasPropsOnTheWheelsLineClearOfTheLaunch) {
    const fs::path shipped = fs::path(ROADWRECK_SOURCE_DIR) / "content";
    const ContentFolder content(shipped);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(shipped / "levels")) files.push_back(fs::path("levels") / entry.path().filename());
    // A directory is listed in no fixed order; sorting gives the same reading order on every
    // machine.
    std::sort(files.begin(), files.end());
    const GameTuning tuning = ReadGameTuning(content, static_cast<int>(files.size()));
    std::set<PropKind> kinds;
    bool anyPays = false;
    for (const fs::path& file : files) {
        const LevelDescription level = ReadLevelDescription(content, file, tuning);
        SCOPED_TRACE(level.name);
        EXPECT_GE(level.props.size(), 3u);
        for (const PropSetup& prop : level.props) {
            kinds.insert(prop.kind);
            anyPays = anyPays || prop.coins;
            EXPECT_LE(std::abs(prop.position.x), 3.0f) << "where the wheel rolls";
            EXPECT_GT(prop.position.z, level.slingshot.position.z + 10.0f) << "clear of the slingshot";
            EXPECT_LT(prop.position.z, level.road.End()) << "before the finish";
        }
    }
    // The set counts distinct kinds, so repeats do not help: a kind dropped from its last level
    // gives 7 and fails.
    EXPECT_EQ(kinds.size(), 8u) << "every kind of prop is met somewhere";
    EXPECT_TRUE(anyPays);
}

TEST(LevelProps, AnUnknownKindIsRefusedNamingTheField) {
    // The process id in the name keeps test runs going on side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("roadwreck-props-" + std::to_string(::getpid()));
    fs::create_directories(folder / "levels");
    std::ofstream(folder / "levels" / "01.json")
        << R"({"name": "L", "props": [{"kind": "crate", "position": [0, 0, 20]}, {"kind": "piano", "position": [0, 0, 40]}]})";
    try {
        ReadLevelDescription(ContentFolder(folder), "levels/01.json");
        // This records the failure without leaving the test, so the folder is still removed below.
        ADD_FAILURE() << "a piano was read as a prop";
    } catch (const ContentError& e) {
        // The index counts from zero: the crate at 0 is accepted and the piano at 1 is the one
        // named.
        EXPECT_EQ(e.FieldPath(), "/props/1/kind");
        EXPECT_NE(e.Expected().find("crate"), std::string::npos) << e.Expected();
    }
    fs::remove_all(folder);
}

}  // namespace
