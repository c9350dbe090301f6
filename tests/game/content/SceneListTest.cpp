/*
 * Checks how a content folder on disk becomes the list of scenes the game loads, and how reading
 * stops when something in that folder is bad. The tests either hand the shipped content to
 * BuildSceneList and run the result, or build a small valid folder, spoil one thing in it and
 * expect a ContentError. That error is judged by its file, its field path and its expectation, and
 * its text has to stay on one line. A table of bad inputs drives one parameterised test, so a new
 * case of that shape needs only a row, while faults that need their own setup have separate tests.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "../GameTestSupport.h"
#include "support/ChildProcess.h"
#include "engine/core/GameObject.h"
#include "game/content/ContentError.h"
#include "game/content/SceneList.h"
#include "game/core/GameC.h"
#include "game/core/LevelsController.h"
#include "game/core/SaveLoadSystem.h"

namespace {

namespace fs = std::filesystem;
using gametest::WriteFile;

// Keeps its content in a folder of its own below dataDir, which leaves room beside it for files
// that lie outside the content folder.
class SceneListTest : public gametest::GameTest {
protected:
    // A content folder with three good levels and a good tuning file, to spoil one file of.
    fs::path MakeContent() {
        const fs::path dir = dataDir / "content";
        // Writes 01.json to 03.json, each holding only a name, such as "Level 2" in 02.json. Files
        // 01 and 03 are written again further down with more in them, so 02.json is the one that
        // stays this plain.
        for (int i = 1; i <= 3; ++i)
            WriteFile(dir / "levels" / ("0" + std::to_string(i) + ".json"),
                      R"({"name":"Level )" + std::to_string(i) + R"("})");
        WriteFile(dir / "tuning.json", R"({"mainScene":{"SaveLoadSystem":{"saveDelay":0.5}}})");
        // The first level drives one car of a shipped kind.
        fs::create_directories(dir / "cars");
        // copy_file throws when its target already exists, so MakeContent can run only once for a
        // given dataDir. The kind "sedan" in a level is found through this file name, which is why
        // the copy keeps it.
        fs::copy_file(fs::path(ROADWRECK_SOURCE_DIR) / "content" / "cars" / "sedan.json", dir / "cars" / "sedan.json");
        WriteFile(dir / "levels" / "01.json", R"({"name":"Level 1","cars":[{"kind":"sedan","position":[0,0,30]}]})");
        // The third level wears a look of its own.
        WriteFile(dir / "looks" / "day.json", R"({"name":"Day","fog":{"start":10,"end":90}})");
        WriteFile(dir / "levels" / "03.json", R"({"name":"Level 3","look":"looks/day.json"})");
        return dir;
    }
};

TEST_F(SceneListTest, ShippedContentGivesTheMainSceneAndOneScenePerLevelFile) {
    auto list = BuildSceneList(fs::path(ROADWRECK_SOURCE_DIR) / "content");
    // An assertion that ends the test, because the lines below index up to list[3]: the main scene
    // and at least three levels.
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(list[0].name, "Main");
    // rfind with start position 0 can match only at the very beginning, so this is a test for a
    // prefix. The rest of the shipped level's name is free to change.
    EXPECT_EQ(list[1].name.rfind("Level 1: ", 0), 0u) << list[1].name;
    EXPECT_EQ(list[3].name.rfind("Level 3: ", 0), 0u) << list[3].name;
    // The list is given away here, so the checks on its names come before this line and the later
    // count is asked of the runtime instead.
    rt.SetBuildList(std::move(list));
    rt.LoadScene(0);
    EXPECT_NE(GameC::Instance(), nullptr);
    EXPECT_NE(SaveLoadSystem::Instance(), nullptr);
    ASSERT_NE(LevelsController::Instance(), nullptr);
    // Scene 0 is the main scene and no level, hence the one taken off: four scenes in the build
    // list mean three levels.
    EXPECT_EQ(LevelsController::Instance()->LevelsCount(), static_cast<int>(rt.SceneCountInBuildList()) - 1);
    // Build index 2 is the second level, as the main scene takes index 0. It loads beside the main
    // scene, so it appears as loaded scene 1, and a frame has to run before its objects can be
    // looked at.
    rt.LoadSceneAsync(2);
    Frames(1);
    // Stops the test unless there is exactly one root object, since the next line reads element 0.
    ASSERT_EQ(rt.GetSceneAt(1)->RootObjects().size(), 1u);
    EXPECT_EQ(rt.GetSceneAt(1)->RootObjects()[0]->Name().rfind("Level 2: ", 0), 0u);
}

TEST_F(SceneListTest, TheShippedContentLoadsTheFirstLevelBehindItsFader) {
    rt.SetBuildList(BuildSceneList(fs::path(ROADWRECK_SOURCE_DIR) / "content"));
    rt.LoadScene(0);
    int covers = 0;
    // GameC exists only once the main scene is loaded, so the subscription follows LoadScene. It
    // must also come before the frames run, or the one cover being counted would be missed.
    GameC::Instance()->OnShowFadeUI.Subscribe([&] { ++covers; });
    Frames(10);
    EXPECT_EQ(covers, 1);
    EXPECT_EQ(engine::Prefs::GetString("Data"), gametest::DefaultDocument);
    ASSERT_EQ(rt.LoadedSceneCount(), 2u) << "the fader covered the screen, so the first level loaded";
    // The loaded scenes are the main scene at 0 and the level at 1; build index 1 shows that it is
    // the first level and not a later one.
    EXPECT_EQ(rt.GetSceneAt(1)->BuildIndex(), 1);
}

TEST_F(SceneListTest, LevelFilesAreOrderedByTheirNumber) {
    const fs::path dir = MakeContent();
    // The file changes its number from 2 to 10 but still holds the name "Level 2". The numbers are
    // now 1, 3 and 10, so the expected list is Main, Level 1, Level 3, Level 2.
    fs::rename(dir / "levels" / "02.json", dir / "levels" / "10.json");
    WriteFile(dir / "levels" / "notes.txt", "not a level");
    const auto list = BuildSceneList(dir);
    // Main and three levels: notes.txt lies in the levels folder but must neither count as a level
    // nor raise an error.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2].name, "Level 3");
    EXPECT_EQ(list[3].name, "Level 2");
}

// What a hostile row puts at its file.
enum class Put { Text, Nothing, Fifo, Folder, LinkLoop, DanglingLink, LinkToDevice };

// One row of the table: what to put where, and the error it must cause. The file spoiled and the
// file named in the message can differ. A FIFO at cars/sedan.json, for example, is reported
// against levels/01.json at /cars/0/kind, because that level asks for the car. An empty fieldPath
// means that the fault lies with the file as a whole.
struct BadContent {
    const char* what;
    const char* file;  // relative to the content folder
    Put put;
    std::string text;  // for Put::Text
    const char* fileInMessage;
    const char* fieldPath;
    // Only a part of the expectation text, found anywhere in it, so a row can pin down the words
    // that matter and leave the rest open.
    const char* expectedPart;
};

// A level file whose one array is nested `depth` deep.
std::string Deep(int depth) { return R"({"name":"A","x":)" + std::string(depth, '[') + std::string(depth, ']') + "}"; }
// A level file of more than `bytes` bytes.
std::string Padded(std::size_t bytes) { return R"({"name":"A","pad":")" + std::string(bytes, 'x') + R"("})"; }
// A look file with `count` members of its own.
std::string ManyMembers(int count) {
    std::string text = R"({"name":"C")";
    // A count of 2 gives {"name":"C","k0":1,"k1":1}. None of these members is known to a look, and
    // the error is expected at the first of them, /k0.
    for (int i = 0; i < count; ++i) text += ",\"k" + std::to_string(i) + "\":1";
    return text + "}";
}
// A level of `count` sedans in two lanes, 9 m apart, and a finish of `walls` walls of 25 x 20 bricks.
std::string Crowded(int count, int walls) {
    // The road is made long so that the cars do not run off it. Its z range ends 15 short of its
    // length, as the row with length 50 and limit 35 shows, so 400 reaches to 385. The last of 33
    // cars stands at 30 + 9 * 32 = 318 and is still on the road, which leaves their number as the
    // fault.
    nlohmann::json level = {{"name", "B"}, {"road", {{"length", 400}}}};
    // Even cars stand at x 2.5 and odd ones at -2.5, so two in the same lane are 18 m apart and
    // their bounds stay clear of each other. The first push_back turns the missing "cars" member
    // into an array; with a count of 0 the member is never made.
    for (int i = 0; i < count; ++i)
        level["cars"].push_back({{"kind", "sedan"}, {"position", {i % 2 ? -2.5 : 2.5, 0, 30 + 9 * i}}});
    // Each wall has 25 * 20 = 500 bricks. Seven walls make 3500 and break the limit of 3000
    // bricks. Five make 2500, which passes that limit, so with 32 cars it is the total of 4132
    // bodies that goes over 4000. One wall keeps both sums low when the number of cars is under
    // test.
    level["finish"] = {{"wallCount", walls}, {"bricksPerRow", 25}, {"bricksPerColumn", 20}};
    return level.dump();
}
// A level file with one more member, named `name`.
std::string WithMember(const std::string& name) { return R"({"name":"A",)" + nlohmann::json(name).dump() + ":1}"; }

// Joins the fixture, for MakeContent and dataDir, with gtest's parameter interface, for GetParam.
class SceneListBadContent : public SceneListTest, public ::testing::WithParamInterface<BadContent> {};

// Builds valid content, spoils one path as the row says and compares the resulting error with the
// row. As everything else in the folder is good, the error can be put down to that one change. An
// exception of another type is not caught here and fails the test as well.
TEST_P(SceneListBadContent, StopsWithOneLineNamingFileFieldAndExpectation) {
    const BadContent c = GetParam();
    const fs::path dir = MakeContent();
    const fs::path target = dir / c.file;
    // mkfifo and create_symlink fail on a path that exists, so the good file has to go first. For
    // Put::Nothing this removal is the whole change. A row may also name a folder, such as
    // "levels", which is then removed with all its files.
    if (c.put != Put::Text) fs::remove_all(target);
    // Needed for rows in folders that MakeContent does not make, such as sounds/boom.json.
    fs::create_directories(target.parent_path());
    switch (c.put) {
        case Put::Text: WriteFile(target, c.text); break;
        case Put::Nothing: break;
        // Opening a FIFO to read normally waits for a writer, and none ever comes here. The reader
        // therefore has to look at the kind of file before it opens it, or the test would hang
        // instead of fail.
        case Put::Fifo: ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0); break;
        case Put::Folder: fs::create_directories(target); break;
        // A relative link is resolved from the folder it lies in, so a link whose target is its
        // own file name points at itself: levels/04.json leads to 04.json in levels.
        case Put::LinkLoop: fs::create_symlink(target.filename(), target); break;
        // No file of this name is put in any of the folders, so the link leads nowhere.
        case Put::DanglingLink: fs::create_symlink("missing.json", target); break;
        case Put::LinkToDevice: fs::create_symlink("/dev/null", target); break;
    }
    try {
        BuildSceneList(dir);
        // Reached only when the bad content was accepted. FAIL records the failure and returns
        // from the test.
        FAIL() << c.what << ": no error";
    } catch (const ContentError& e) {
        const std::string line = e.what();
        // Matters most for the row whose member name contains a line break: the field path keeps
        // the break, yet the message as a whole must not show it raw.
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        // The row with a member name of a megabyte would break this limit if the name were put
        // into the message in full.
        EXPECT_LT(line.size(), 1500u) << c.what;
        EXPECT_EQ(e.File(), (dir / c.fileInMessage).string()) << line.substr(0, 300);
        // Both sides are cut to 100 characters, so the row with the giant name need not spell it
        // out. Paths shorter than that are still compared whole. The failure output is cut too, to
        // keep the log readable.
        EXPECT_EQ(e.FieldPath().substr(0, 100), std::string(c.fieldPath).substr(0, 100)) << line.substr(0, 300);
        EXPECT_NE(e.Expected().find(c.expectedPart), std::string::npos) << line.substr(0, 300);
    }
}

// Each row should break one rule only, with values that pass the checks before it. Deep(64) puts
// 64 arrays inside the outer object, 65 levels against a cap of 64. A levelOffset of 3 is one too
// many because MakeContent makes three levels, numbered from 0 to 2. In the row with three sedans,
// the last is 2 m along the road from car 0 and far from car 1, so car 0 is the one named. The
// first text is printed when no error comes, so it should say what is wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneListBadContent,
    ::testing::Values(
        BadContent{"name of the wrong kind", "levels/02.json", Put::Text, R"({"name":3})", "levels/02.json", "/name",
                   "a non-empty text"},
        BadContent{"broken JSON", "levels/01.json", Put::Text, R"({"name":"A",)", "levels/01.json", "", "valid JSON"},
        BadContent{"unknown level member", "levels/03.json", Put::Text, R"({"name":"C","roads":{}})", "levels/03.json",
                   "/roads", "no such member (known here: name, road, slingshot, wheel, cars, props, finish, look)"},
        BadContent{"a road that is no object", "levels/03.json", Put::Text, R"({"name":"C","road":1})", "levels/03.json",
                   "/road", "an object"},
        BadContent{"a car of a kind with no file", "levels/02.json", Put::Text,
                   R"({"name":"B","cars":[{"kind":"sedan","position":[0,0,30]},{"kind":"tank","position":[0,0,50]}]})",
                   "levels/02.json", "/cars/1/kind", "cars/"},
        BadContent{"a car off the side of the road", "levels/02.json", Put::Text,
                   R"({"name":"B","cars":[{"kind":"sedan","position":[6,0,30]}]})", "levels/02.json",
                   "/cars/0/position", "a place on the road (x from -4 to 4, z from -15 to 205)"},
        BadContent{"a car past the end of a short road", "levels/02.json", Put::Text,
                   R"({"name":"B","road":{"length":50},"cars":[{"kind":"sedan","position":[0,0,60]}]})",
                   "levels/02.json", "/cars/0/position", "z from -15 to 35"},
        BadContent{"a car without a place", "levels/02.json", Put::Text, R"({"name":"B","cars":[{"kind":"sedan"}]})",
                   "levels/02.json", "/cars/0/position", "three numbers"},
        // What a level may cost: cars apart, and bounded bodies, so that it plays at the pace of the others.
        BadContent{"two cars on one spot", "levels/02.json", Put::Text,
                   R"({"name":"B","cars":[{"kind":"sedan","position":[0,0,30]},{"kind":"sedan","position":[2,0,5]},)"
                   R"({"kind":"sedan","position":[0.5,0,32]}]})",
                   "levels/02.json", "/cars/2/position", "a place clear of car 0 (sedan at [0, 0, 30]): their bounds overlap"},
        BadContent{"more cars than a level may hold", "levels/02.json", Put::Text, Crowded(33, 1), "levels/02.json",
                   "/cars", "32"},
        BadContent{"walls of too many bricks", "levels/02.json", Put::Text, Crowded(2, 7), "levels/02.json", "/finish",
                   "walls of at most 3000 bricks in a level (these have 3500)"},
        BadContent{"too many bodies", "levels/02.json", Put::Text, Crowded(32, 5), "levels/02.json", "/cars",
                   "at most 4000 bodies in a level: cars, bricks and props (there are 4132)"},
        BadContent{"a misspelt car member", "levels/02.json", Put::Text,
                   R"({"name":"B","cars":[{"kind":"sedan","position":[0,0,30],"sped":3}]})", "levels/02.json",
                   "/cars/0/sped", "known here: kind, position, speed"},
        BadContent{"a level's slingshot with more start power than its ceiling", "levels/02.json", Put::Text,
                   R"({"name":"B","slingshot":{"startForcePower":400}})", "levels/02.json", "/slingshot/startForcePower",
                   "at most maxForcePower"},
        BadContent{"a level's finish with walls past its segments", "levels/03.json", Put::Text,
                   R"({"name":"C","finish":{"segmentCount":4,"wallCount":3}})", "levels/03.json", "/finish/wallCount",
                   "walls that stand on the 4 segments"},
        BadContent{"a level's wheel of no size", "levels/03.json", Put::Text, R"({"name":"C","wheel":{"radius":0}})",
                   "levels/03.json", "/wheel/radius", "a number from 0.1 to 5"},
        BadContent{"a car file with a paint of no name", "cars/sedan.json", Put::Text,
                   R"({"name":"Sedan","palette":{"body":[1,0,0],"accent":[1,0,0],"trim":[0,0,0],"glass":[0,0,1],"headlight":[1,1,1],"taillight":[1,0,0],"tire":[0,0,0],"hub":[1,1,1]},
                      "mainBody":{"name":"MainBody","size":[1,1,1],"position":[0,0.5,0],"paint":"chrome","icon":"panel","mass":10}})",
                   "cars/sedan.json", "/mainBody/paint", "one of body, accent, trim, glass, headlight, taillight, not 'chrome'"},
        BadContent{"a car file with three wheels", "cars/sedan.json", Put::Text,
                   R"({"name":"Sedan","palette":{"body":[1,0,0],"accent":[1,0,0],"trim":[0,0,0],"glass":[0,0,1],"headlight":[1,1,1],"taillight":[1,0,0],"tire":[0,0,0],"hub":[1,1,1]},
                      "mainBody":{"name":"MainBody","size":[1,1,1],"position":[0,0.5,0],"paint":"trim","icon":"panel","mass":10},
                      "windshield":{"columns":2,"rows":2,"pieceMass":0.05,"glass":{"name":"W","size":[1,0.04,1],"position":[0,1,1],"paint":"glass","icon":"glass","mass":0.2}},
                      "wheels":[{"position":[1,0.3,1],"radius":0.3,"width":0.2},{"position":[-1,0.3,1],"radius":0.3,"width":0.2},{"position":[1,0.3,-1],"radius":0.3,"width":0.2}]})",
                   "cars/sedan.json", "/wheels", "an array of 4 objects"},
        BadContent{"a car file that is not JSON", "cars/sedan.json", Put::Text, "{\"name\":", "cars/sedan.json", "",
                   "valid JSON"},
        BadContent{"a tuning section nobody reads", "tuning.json", Put::Text, R"({"wheels":{}})", "tuning.json", "/wheels",
                   "known here: mainScene, presentation, wheel, slingshot, finish, upgrades, cars, coins"},
        BadContent{"a wheel of negative mass", "tuning.json", Put::Text, R"({"wheel":{"mass":-5}})", "tuning.json",
                   "/wheel/mass", "a number from 0.01"},
        BadContent{"lane limits the wrong way round", "tuning.json", Put::Text, R"({"wheel":{"boundary":[3,-3]}})",
                   "tuning.json", "/wheel/boundary", "low at most high"},
        BadContent{"a camera point named twice", "tuning.json", Put::Text,
                   R"({"presentation":{"camera":{"points":[{"pointOfView":"Aim"},{"pointOfView":"Aim","moveSpeed":3}]}}})",
                   "tuning.json", "/presentation/camera/points/1/pointOfView", "not named before"},
        BadContent{"a camera point of no known view", "tuning.json", Put::Text,
                   R"({"presentation":{"camera":{"points":[{"pointOfView":"Side"}]}}})", "tuning.json",
                   "/presentation/camera/points/0/pointOfView", "one of Follow, Crash, Finish, Aim, Start, CrashFull"},
        BadContent{"a slow motion that speeds time up", "tuning.json", Put::Text,
                   R"({"presentation":{"carHitSlowmotion":{"factor":2}}})", "tuning.json",
                   "/presentation/carHitSlowmotion/factor", "a number from 0.01 to 1"},
        BadContent{"an upgrade mass range of one number", "tuning.json", Put::Text,
                   R"({"upgrades":{"wheelMassMinMax":[25]}})", "tuning.json", "/upgrades/wheelMassMinMax",
                   "two numbers [x, y]"},
        BadContent{"a misspelt arm shake member", "tuning.json", Put::Text, R"({"cars":{"armShake":{"amount":[1,1,1]}}})",
                   "tuning.json", "/cars/armShake/amount", "known here: Amount, Duration, Speed"},
        BadContent{"negative cool-down", "tuning.json", Put::Text, R"({"mainScene":{"SaveLoadSystem":{"saveDelay":-1}}})",
                   "tuning.json", "/mainScene/SaveLoadSystem/saveDelay", "a number from 0"},
        BadContent{"misspelt setting", "tuning.json", Put::Text, R"({"mainScene":{"GameC":{"targetFramerate":60}}})",
                   "tuning.json", "/mainScene/GameC/targetFramerate", "targetFrameRate"},
        BadContent{"offset past the last level", "tuning.json", Put::Text,
                   R"({"mainScene":{"LevelsController":{"levelOffset":3}}})", "tuning.json",
                   "/mainScene/LevelsController/levelOffset", "from 0 to 2"},
        BadContent{"switch of the wrong kind", "tuning.json", Put::Text,
                   R"({"mainScene":{"SceneLevelsProvider":{"activateNewScene":"yes"}}})", "tuning.json",
                   "/mainScene/SceneLevelsProvider/activateNewScene", "true or false"},
        BadContent{"no tuning file", "tuning.json", Put::Nothing, "", "tuning.json", "", "a readable file"},
        BadContent{"a second file for level 1", "levels/1.json", Put::Text, R"({"name":"Again"})", "levels/1.json", "",
                   "one file per level number"},
        BadContent{"fractional frame rate", "tuning.json", Put::Text, R"({"mainScene":{"GameC":{"targetFrameRate":60.5}}})",
                   "tuning.json", "/mainScene/GameC/targetFrameRate", "a whole number from -1 to 1000"},
        BadContent{"frame rate beyond any int", "tuning.json", Put::Text,
                   R"({"mainScene":{"GameC":{"targetFrameRate":1e18}}})", "tuning.json",
                   "/mainScene/GameC/targetFrameRate", "a whole number from -1 to 1000"},
        BadContent{"a number too large for a double", "levels/02.json", Put::Text,
                   R"({"name":"B","road":{"length":1e400}})", "levels/02.json", "",
                   "numbers a double can hold"},
        BadContent{"nested 50,000 deep", "levels/01.json", Put::Text, Deep(50000), "levels/01.json", "",
                   "nested at most 64 deep"},
        BadContent{"nested just past the cap", "tuning.json", Put::Text, Deep(64), "tuning.json", "",
                   "nested at most 64 deep"},
        BadContent{"larger than the cap", "levels/03.json", Put::Text, Padded(5 * 1024 * 1024), "levels/03.json", "",
                   "a file of at most 4 MB"},
        BadContent{"not valid UTF-8", "levels/01.json", Put::Text, "{\"name\":\"\xff\xfe\"}", "levels/01.json", "",
                   "valid JSON"},
        BadContent{"empty file", "tuning.json", Put::Text, "", "tuning.json", "", "valid JSON"},
        BadContent{"an array, not an object", "levels/03.json", Put::Text, "[1, 2]", "levels/03.json", "",
                   "a JSON object"},
        BadContent{"a member name with a line break", "levels/02.json", Put::Text, WithMember("road\nside"),
                   "levels/02.json", "/road\nside", "no such member"},
        BadContent{"a member name of a megabyte", "levels/02.json", Put::Text, WithMember(std::string(1 << 20, 'r')),
                   "levels/02.json", "/rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                   "no such member"},
        BadContent{"a look of 300,000 members, read in linear time", "looks/day.json", Put::Text, ManyMembers(300000),
                   "looks/day.json", "/k0", "no such member"},
        BadContent{"a FIFO as a level file", "levels/02.json", Put::Fifo, "", "levels/02.json", "", "a regular file"},
        BadContent{"a FIFO as the tuning file", "tuning.json", Put::Fifo, "", "tuning.json", "", "a regular file"},
        BadContent{"a folder named like a level", "levels/04.json", Put::Folder, "", "levels/04.json", "",
                   "a regular file"},
        BadContent{"a level file linking to itself", "levels/04.json", Put::LinkLoop, "", "levels/04.json", "",
                   "(it is a link loop)"},
        BadContent{"a tuning file linking to itself", "tuning.json", Put::LinkLoop, "", "tuning.json", "",
                   "a readable file"},
        BadContent{"a levels folder linking to itself", "levels", Put::LinkLoop, "", "levels", "",
                   "a folder of content files *.json (it is a link loop)"},
        // Every folder says what it holds that cannot be read, whichever reader lists it.
        BadContent{"a folder among the looks", "looks/old", Put::Folder, "", "looks/old", "",
                   "a content file *.json (it is a folder)"},
        BadContent{"a FIFO among the looks", "looks/dusk.json", Put::Fifo, "", "looks/dusk.json", "", "(it is a FIFO)"},
        BadContent{"a dangling link among the looks", "looks/dusk.json", Put::DanglingLink, "", "looks/dusk.json", "",
                   "(it is a link to nothing)"},
        BadContent{"a look linking to itself", "looks/dusk.json", Put::LinkLoop, "", "looks/dusk.json", "",
                   "(it is a link loop)"},
        BadContent{"a looks folder linking to itself", "looks", Put::LinkLoop, "", "looks", "", "(it is a link loop)"},
        BadContent{"a FIFO named as a car", "cars/sedan.json", Put::Fifo, "", "levels/01.json", "/cars/0/kind",
                   "(cars/sedan.json is a FIFO)"},
        BadContent{"a folder named as a car", "cars/sedan.json", Put::Folder, "", "levels/01.json", "/cars/0/kind",
                   "(cars/sedan.json is a folder)"},
        BadContent{"a device named as a car", "cars/sedan.json", Put::LinkToDevice, "", "levels/01.json", "/cars/0/kind",
                   "(cars/sedan.json is a device)"},
        BadContent{"a FIFO among the cars no level names", "cars/spare.json", Put::Fifo, "", "cars/spare.json", "",
                   "(it is a FIFO)"},
        BadContent{"a dangling link among the sounds", "sounds/boom.json", Put::DanglingLink, "", "sounds/boom.json", "",
                   "(it is a link to nothing)"},
        BadContent{"a look that is no file name", "levels/03.json", Put::Text, R"({"name":"C","look":3})", "levels/03.json",
                   "/look", "the name of a file in looks/"},
        BadContent{"a look of no file", "levels/03.json", Put::Text, R"({"name":"C","look":"night"})", "levels/03.json",
                   "/look", "looks/night.json is no file"},
        BadContent{"a misspelt look member", "looks/day.json", Put::Text,
                   R"({"name":"Day","fog":{"colour":[1,1,1]}})", "looks/day.json", "/fog/colour",
                   "known here: enabled, mode, color, start, end, density"},
        BadContent{"an unknown fog mode", "looks/day.json", Put::Text, R"({"name":"Day","fog":{"mode":"thick"}})",
                   "looks/day.json", "/fog/mode", "one of linear, exponential, exponentialSquared, not 'thick'"},
        BadContent{"fog ending before it starts", "looks/day.json", Put::Text,
                   R"({"name":"Day","fog":{"start":50,"end":20}})", "looks/day.json", "/fog/end",
                   "past the start of the fog (50)"},
        BadContent{"a sky colour past 1", "looks/day.json", Put::Text, R"({"name":"Day","sky":{"top":[0,0,1.5],"horizon":[1,1,1]}})",
                   "looks/day.json", "/sky/top", "channels from 0 to 1"},
        BadContent{"sun angles of two numbers", "looks/day.json", Put::Text,
                   R"({"name":"Day","sun":{"angles":[1,2]}})", "looks/day.json", "/sun/angles",
                   "three numbers"}));

TEST_F(SceneListTest, AContentFolderThatCannotBeSearchedIsOneLineNeverAnAbort) {
    const fs::path loop = dataDir / "loop";
    // Nothing has been written to dataDir at this point, and a link cannot be made in a folder
    // that does not exist.
    fs::create_directories(dataDir);
    fs::create_symlink("loop", loop);
    WriteFile(dataDir / "plain.txt", "not a folder");
    // A single name of 5000 characters is longer than common file systems allow, so looking it up
    // fails with an error of its own and not with a plain "not found".
    const std::string tooLong = (dataDir / std::string(5000, 'd')).string();
    for (const fs::path& dir : {loop, dataDir / "plain.txt", dataDir / "missing", fs::path(tooLong)}) {
        try {
            BuildSceneList(dir);
            // ADD_FAILURE does not return, unlike FAIL, so the remaining folders are still tried
            // after one of them was wrongly accepted.
            ADD_FAILURE() << dir << ": no error";
        } catch (const ContentError& e) {
            EXPECT_NE(e.Expected().find("a content folder"), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
}

// A folder the program may not list is said in one line, like a file it may not read. Root
// lists every folder, so the read runs without root's rights.
TEST_F(SceneListTest, ALooksFolderThatCannotBeListedIsOneLine) {
    const fs::path dir = MakeContent();
    fs::create_directories(dir / "looks");
    // Execute without read lets group and others reach a file in the folder by its name but not
    // list the folder. A child that has given up root's rights falls under these bits.
    fs::permissions(dir / "looks", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // Without root the child is still the owner, so the owner's read right has to go too, or the
    // listing would succeed and the test would see no error.
    if (!testsupport::RunsAsRoot()) fs::permissions(dir / "looks", fs::perms::owner_exec);
    // The lambda reports by its return value and leaves the asserting to the test outside: 0 for
    // the expected error, 1 for no error, 2 for an error with another file, another reason or a
    // line break.
    const int outcome = testsupport::RunInChild(
        [&] {
            try {
                BuildSceneList(dir);
                return 1;
            } catch (const ContentError& e) {
                const bool named = e.File() == (dir / "looks").string() &&
                                   e.Expected().find("Permission denied") != std::string::npos;
                return named && std::string(e.what()).find('\n') == std::string::npos ? 0 : 2;
            }
        },
        true);
    // Gives the owner the right to list the folder again, without which its contents could not be
    // found and deleted afterwards.
    fs::permissions(dir / "looks", fs::perms::owner_all);
    EXPECT_EQ(outcome, 0) << "1: no error, 2: not the folder's line";
}

TEST_F(SceneListTest, ALevelFileThatLeadsOutsideTheContentFolderIsRefused) {
    const fs::path dir = MakeContent();
    // dataDir is the parent of the content folder, so this file lies just outside it. It holds a
    // valid level and its link has the next free number, which leaves the place it leads to as the
    // only reason to refuse it.
    WriteFile(dataDir / "elsewhere.json", R"({"name":"Outside"})");
    fs::create_symlink(dataDir / "elsewhere.json", dir / "levels" / "04.json");
    try {
        BuildSceneList(dir);
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(e.Expected().find("inside the content folder"), std::string::npos) << e.what();
    }
}

TEST_F(SceneListTest, NoLevelFilesIsAContentError) {
    const fs::path dir = MakeContent();
    // Removes 01.json to 03.json but keeps the levels folder, so the case is an empty folder and
    // not a missing one. A list with the main scene alone would not do; an error is required.
    for (int i = 1; i <= 3; ++i) fs::remove(dir / "levels" / ("0" + std::to_string(i) + ".json"));
    EXPECT_THROW(BuildSceneList(dir), ContentError);
}

}  // namespace
