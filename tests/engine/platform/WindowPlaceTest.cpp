/*
 * Saves a window place and loads it back, then gives Load files it must turn down. Load returns an
 * optional, so broken content, a missing file and a folder all end as no place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/WindowPlace.h"

namespace {

namespace fs = std::filesystem;

// Lies under the build directory; create_directories accepts a folder that already exists, so each
// call may repeat it.
fs::path Folder() {
    const fs::path dir = fs::path(ROADWRECK_BINARY_DIR) / "test-platform" / "window-place";
    fs::create_directories(dir);
    return dir;
}

TEST(WindowPlaceTest, APlaceKeptIsThePlaceFound) {
    const fs::path file = Folder() / "window.json";
    // A negative x is a valid position and must come back unchanged, unlike a zero width or a
    // negative height, which the next test expects to be refused.
    const engine::WindowPlace place{-40, 25, 800, 1000, true};
    ASSERT_TRUE(place.Save(file));
    const auto found = engine::WindowPlace::Load(file);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->x, -40);
    EXPECT_EQ(found->y, 25);
    EXPECT_EQ(found->width, 800);
    EXPECT_EQ(found->height, 1000);
    EXPECT_TRUE(found->fullscreen);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

// Whatever the file holds, a place that makes no sense is no place: the window opens where it would anyway.
TEST(WindowPlaceTest, AFileThatMakesNoSenseGivesNoPlace) {
    const char* texts[] = {
        "",
        "not json",
        "[1, 2, 3]",
        R"({"x": 1, "y": 2, "width": 0, "height": 600})",
        R"({"x": 1, "y": 2, "width": 800, "height": -600})",
        R"({"x": 1, "y": 2, "width": 800})",
        R"({"x": 1.5, "y": 2, "width": 800, "height": 600})",
        R"({"x": 1, "y": 2, "width": 99999999999, "height": 600})",
        R"({"x": "1", "y": 2, "width": 800, "height": 600})",
    };
    const fs::path file = Folder() / "bad.json";
    for (const char* text : texts) {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before Load opens the file.
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_FALSE(engine::WindowPlace::Load(file)) << text;
    }
    EXPECT_FALSE(engine::WindowPlace::Load(Folder() / "missing.json"));
    EXPECT_FALSE(engine::WindowPlace::Load(Folder()));  // a folder is no file
}

}  // namespace
