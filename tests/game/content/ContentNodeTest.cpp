// The content reader is the schema of every content file: arrays with JSON-pointer paths,
// vectors, colours, named choices, required and optional values, references to other files,
// and the first member nobody asked for.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "game/content/ContentError.h"
#include "game/content/ContentFolder.h"
#include "game/content/ContentNode.h"

namespace {

namespace fs = std::filesystem;
using gametest::WriteFile;

enum class Kind { Hatchback, Pickup, Bus };
// The order matters to the tests: the error for an unknown name lists the choices as they stand
// here.
const std::vector<ContentChoice<Kind>> Kinds = {{"hatchback", Kind::Hatchback}, {"pickup", Kind::Pickup}, {"bus", Kind::Bus}};

struct Car {
    glm::vec3 position;
    Kind kind;
    engine::Color paint;
};

// A small level-like reader: an array of objects with a vector, a named choice and a colour.
std::vector<Car> ReadCars(const ContentNode& root) {
    std::vector<Car> cars;
    // The names asked for here are the ones the reader knows, and a member outside them is an
    // error once the read is over. The braces evaluate left to right, so position is read before
    // kind and kind before paint; the "known here" message lists them in that order. The range {1,
    // 8} limits the number of elements, while {-100, 100} applies to the vector's components.
    for (const ContentNode& car : root.Objects("cars", {1, 8}))
        cars.push_back({car.Vec3("position", {-100.0, 100.0}), car.OneOf("kind", Kinds),
                        car.Color("paint", engine::Colors::White)});
    return cars;
}

// Takes JSON text straight to cars without touching a file: "level.json" is just the name that
// errors report. The text must be valid JSON, since a parse failure would throw before the content
// reader is reached and wouldn't be a ContentError.
std::vector<Car> ReadCarsFrom(const std::string& text) {
    return ContentNode::ReadJson("level.json", nlohmann::ordered_json::parse(text), ReadCars);
}

TEST(ContentNode, ReadsAnArrayOfObjectsWithVectorsChoicesAndColours) {
    const auto cars = ReadCarsFrom(R"({"cars": [
        {"position": [1, 0, 20.5], "kind": "pickup"},
        {"position": [-2, 0, 40], "kind": "bus", "paint": [1, 0.5, 0]},
        {"position": [0, 0, 60], "kind": "hatchback", "paint": "#ff8000"},
        {"position": [0, 0, 80], "kind": "hatchback", "paint": [0, 0, 1, 0.5]}]})");
    ASSERT_EQ(cars.size(), 4u);
    EXPECT_EQ(cars[0].position, glm::vec3(1.0f, 0.0f, 20.5f));
    EXPECT_EQ(cars[0].kind, Kind::Pickup);
    EXPECT_EQ(cars[0].paint, engine::Colors::White) << "an optional colour left out keeps its fallback";
    EXPECT_EQ(cars[1].kind, Kind::Bus);
    EXPECT_EQ(cars[1].paint, engine::Color(1.0f, 0.5f, 0.0f, 1.0f)) << "three channels are opaque";
    // The hex form is read as bytes, ff 80 00, and is opaque like three channels.
    EXPECT_EQ(cars[2].paint, engine::ColorFromBytes(255, 128, 0));
    EXPECT_EQ(cars[3].paint, engine::Color(0.0f, 0.0f, 1.0f, 0.5f));
}

TEST(ContentNode, OptionalValuesFallBackAndRequiredOnesMustBeThere) {
    const std::string json = R"({"count": 3, "flag": false})";
    ContentNode::ReadJson("tuning.json", nlohmann::ordered_json::parse(json), [](const ContentNode& root) {
        EXPECT_EQ(root.WholeNumber("count", {0, 10}), 3);
        // The fallback is the opposite of the stored value, so this fails if the fallback wins
        // over a member that is present.
        EXPECT_FALSE(root.Switch("flag", true));
        EXPECT_EQ(root.Number("speed", {0.0, 5.0}, 2.5f), 2.5f);
        EXPECT_EQ(root.Text("title", "none"), "none");
        EXPECT_EQ(root.Vec3("at", {-1.0, 1.0}, glm::vec3(0.5f)), glm::vec3(0.5f));
        EXPECT_EQ(root.OneOf("kind", Kinds, Kind::Bus), Kind::Bus);
        EXPECT_FALSE(root.OptionalObject("extra").has_value());
        EXPECT_TRUE(root.OptionalObjects("cars", {0, 4}).empty());
        // An absent optional reference gives no value even though this JSON has no content folder;
        // a reference that is present would need one.
        EXPECT_FALSE(root.OptionalReference("asset", "cars").has_value());
        try {
            // The same member was read with a fallback above. Whether it is required depends on
            // the call, not on the name. The error is caught inside the reader, so ReadJson itself
            // finishes normally.
            root.Number("speed", {0.0, 5.0});
            ADD_FAILURE() << "a required number that is absent was accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.FieldPath(), "/speed");
        }
    });
}

TEST(ContentNode, ANodeOwnsItsJsonSoOneReadFromATemporaryNeverDangles) {
    // The JSON is a temporary that is gone before the nodes are used; the sanitizer build
    // turns a node that kept a reference to it into a failure here.
    std::vector<ContentNode> kept;
    ContentNode::ReadJson(
        "level.json", nlohmann::ordered_json::parse(R"({"cars": [{"kind": "bus"}, {"kind": "pickup"}]})"),
        [&](const ContentNode& root) {
            // Copies the nodes out so that they outlive the root node and the parsed document.
            kept = root.Objects("cars", {0, 4});
            // Reads the kind of both cars during the call; left unread, it would be reported as an
            // unknown member when the reader returns.
            for (const ContentNode& car : kept) car.OneOf("kind", Kinds);
        });
    ASSERT_EQ(kept.size(), 2u);
    // Reads again after ReadJson has returned, when the node has just its own data to rely on. Its
    // path is kept too, counted from zero, so the second car is /cars/1.
    EXPECT_EQ(kept[1].OneOf("kind", Kinds), Kind::Pickup);
    EXPECT_EQ(kept[1].Path(), "/cars/1");
}

// One malformed document and the error it must cause. `what` labels the case in a failure message,
// `fieldPath` must match exactly, and `expectedPart` need only occur somewhere in the error's
// expectation text.
struct BadField {
    const char* what;
    const char* json;
    const char* fieldPath;
    const char* expectedPart;
};

// Carries no state; the rows come from the instantiation below, and each runs as a test of its
// own.
class ContentNodeBadField : public ::testing::TestWithParam<BadField> {};

TEST_P(ContentNodeBadField, NamesTheFieldByItsPointerAndWhatWasExpected) {
    const BadField c = GetParam();
    try {
        ReadCarsFrom(c.json);
        // Reached when the read raised no error. An exception of another type isn't caught here
        // and fails the test through the framework.
        FAIL() << c.what << ": no error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "level.json");
        EXPECT_EQ(e.FieldPath(), c.fieldPath) << e.what();
        EXPECT_NE(e.Expected().find(c.expectedPart), std::string::npos) << e.what();
        // The message has to stay on one line, even when it quotes a list of choices or members.
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
    }
}

// Paths are JSON pointers with indices from zero, so /cars/1/kind is the second car's kind. In a
// pointer "~" is written ~0 and "/" is written ~1, which turns the member a/b~c into a~1b~0c. The
// nine empty objects are reported at /cars and not at /cars/0/position, so the count is checked
// before the elements are read. A row that tests an unknown member needs otherwise valid cars,
// because an error during the read would come first.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentNodeBadField,
    ::testing::Values(
        BadField{"unknown name", R"({"cars": [{"position": [0,0,0], "kind": "bus"}, {"position": [0,0,0], "kind": "tank"}]})",
                 "/cars/1/kind", "one of hatchback, pickup, bus, not 'tank'"},
        BadField{"name of the wrong kind", R"({"cars": [{"position": [0,0,0], "kind": 2}]})", "/cars/0/kind",
                 "one of hatchback"},
        BadField{"missing required member", R"({"cars": [{"kind": "bus"}]})", "/cars/0/position", "three numbers"},
        BadField{"vector too short", R"({"cars": [{"position": [0, 0], "kind": "bus"}]})", "/cars/0/position",
                 "three numbers [x, y, z]"},
        BadField{"vector out of range", R"({"cars": [{"position": [0, 0, 1000], "kind": "bus"}]})", "/cars/0/position",
                 "from -100 to 100"},
        BadField{"vector of texts", R"({"cars": [{"position": ["0", 0, 0], "kind": "bus"}]})", "/cars/0/position",
                 "three numbers"},
        BadField{"channel past 1", R"({"cars": [{"position": [0,0,0], "kind": "bus", "paint": [2, 0, 0]}]})",
                 "/cars/0/paint", "channels from 0 to 1"},
        BadField{"five channels", R"({"cars": [{"position": [0,0,0], "kind": "bus", "paint": [1, 1, 1, 1, 1]}]})",
                 "/cars/0/paint", "a colour"},
        BadField{"bad hex digit", R"({"cars": [{"position": [0,0,0], "kind": "bus", "paint": "#12345g"}]})",
                 "/cars/0/paint", "#rrggbb"},
        BadField{"element not an object", R"({"cars": [{"position": [0,0,0], "kind": "bus"}, 7]})", "/cars/1",
                 "an object"},
        BadField{"too many elements", R"({"cars": [{},{},{},{},{},{},{},{},{}]})", "/cars", "an array of 1 to 8 objects"},
        BadField{"no array", R"({"cars": {"kind": "bus"}})", "/cars", "an array"},
        BadField{"misspelt member of an element, reported after the read",
                 R"({"cars": [{"position": [0,0,0], "kind": "bus"}, {"position": [0,0,0], "kind": "bus", "colour": [1,0,0]}]})",
                 "/cars/1/colour", "no such member (known here: position, kind, paint)"},
        BadField{"unknown member at the top", R"({"car": [], "cars": [{"position": [0,0,0], "kind": "bus"}]})", "/car",
                 "known here: cars"},
        BadField{"member name escaped in the pointer",
                 R"({"cars": [{"position": [0,0,0], "kind": "bus", "a/b~c": 1}]})", "/cars/0/a~1b~0c", "no such member"}));

// A content folder with a cars/ subfolder, for references.
class ContentReference : public gametest::GameTest {
protected:
    // The base set-up must run first: it chooses and empties dataDir, under which the files here
    // are made. outside.json lies next to the content folder, as a real target for a link that
    // leads out of it. The base tear-down removes the whole tree.
    void SetUp() override {
        gametest::GameTest::SetUp();
        content = dataDir / "content";
        WriteFile(content / "cars" / "hatchback.json", "{}");
        WriteFile(content / "tuning.json", "{}");
        WriteFile(dataDir / "outside.json", "{}");
    }
    // Writes a level whose car member is `reference`, reads it back and returns the resolved path,
    // relative to the content folder. dump() quotes and escapes the text, so a reference with a
    // backslash still makes valid JSON and reaches the reader unchanged. Each call overwrites the
    // same level file.
    fs::path Read(const std::string& reference) {
        WriteFile(content / "levels" / "01.json", R"({"car": )" + nlohmann::json(reference).dump() + "}");
        return ContentNode::ReadFile(ContentFolder(content), "levels/01.json",
                                     [](const ContentNode& root) { return root.Reference("car", "cars"); });
    }
    fs::path content;
};

TEST_F(ContentReference, ANameABareFileOrAPathInTheFolderAllNameTheSameFile) {
    // The folder and the .json ending may be left out; the result has both in each case, so one
    // file has one name.
    for (const char* name : {"hatchback", "hatchback.json", "cars/hatchback.json"}) EXPECT_EQ(Read(name), "cars/hatchback.json") << name;
}

TEST_F(ContentReference, AReferenceCannotLeaveItsFolderAndTheErrorNamesTheReferringFileAndField) {
    // Makes two links inside cars/: escape.json leads to a real file outside the content folder,
    // and loop.json points at itself, so it can't be resolved.
    fs::create_symlink(dataDir / "outside.json", content / "cars" / "escape.json");
    fs::create_directories(content / "cars" / "sub");
    // The file exists, so "sub/deep" must be refused for naming a subfolder and not for being
    // missing. The same goes for "../tuning" and "levels/01.json", whose files are there as well.
    WriteFile(content / "cars" / "sub" / "deep.json", "{}");
    fs::create_symlink("loop.json", content / "cars" / "loop.json");
    for (const char* bad : {"../tuning", "cars/../tuning.json", "/etc/passwd", "sub/deep", "levels/01.json", "", ".hidden",
                            "missing", "escape", "loop", "cars\\hatchback", "hatch back"}) {
        try {
            Read(bad);
            // Records the failure without leaving the loop, so the remaining references are still
            // tried.
            ADD_FAILURE() << "'" << bad << "' was accepted";
        } catch (const ContentError& e) {
            // A read from a folder reports the full path of the referring file, where ReadJson
            // reports the name it was given.
            EXPECT_EQ(e.File(), (content / "levels" / "01.json").string()) << bad;
            EXPECT_EQ(e.FieldPath(), "/car") << bad;
            EXPECT_NE(e.Expected().find("cars/"), std::string::npos) << bad << ": " << e.what();
        }
    }
}

TEST_F(ContentReference, ASubfolderThatIsALinkOutOfTheContentFolderIsRefused) {
    // The real folder has to go before a link can take its name. The link's target holds a
    // hatchback.json, so the name would resolve if links were simply followed; the error has to
    // come from where the folder leads.
    fs::remove_all(content / "cars");
    fs::create_directories(dataDir / "elsewhere");
    WriteFile(dataDir / "elsewhere" / "hatchback.json", "{}");
    fs::create_symlink(dataDir / "elsewhere", content / "cars");
    EXPECT_THROW(Read("hatchback"), ContentError);
}

TEST(ContentNodeReference, JsonWithoutAFolderHasNoReferences) {
    // The reference is well formed, but ReadJson gets no folder to look it up in, so asking for it
    // is an error and not an unchecked path.
    EXPECT_THROW(ContentNode::ReadJson("level.json", nlohmann::ordered_json::parse(R"({"car": "hatchback"})"),
                                       [](const ContentNode& root) { return root.Reference("car", "cars"); }),
                 ContentError);
}

}  // namespace
