// Where an installed game finds what it reads: its fonts lie beside its content folder, however
// the content folder is written.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "Paths.h"

namespace {

namespace fs = std::filesystem;

TEST(PathsTest, TheFontsBesideTheContentFolderAreFoundHoweverItIsWritten) {
    const fs::path root = fs::temp_directory_path() / ("roadwreck-paths-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "share/roadwreck/content/levels");
    fs::create_directories(root / "share/roadwreck/fonts");
    fs::create_directories(root / "bare/content/levels");
    const fs::path fonts = root / "share/roadwreck/fonts";
    for (const fs::path& content : {root / "share/roadwreck/content", fs::path((root / "share/roadwreck/content").string() + "/"),
                                    root / "share/roadwreck/fonts/../content"}) {
        const auto found = FindFontDir(content);
        ASSERT_TRUE(found) << content;
        EXPECT_TRUE(fs::equivalent(*found, fonts)) << content;
    }
    EXPECT_FALSE(FindFontDir(root / "bare/content")) << "no fonts shipped: the system's serve";
    fs::remove_all(root);
}

}  // namespace
