#pragma once
// Frames compared with reference images under tests/images. Run with
// ROADWRECK_UPDATE_IMAGES=1 to write new references after an intended change of the look;
// every run also leaves the frames it drew in the build folder (test-images/) for a look.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Image.h"

namespace imagetest {

/// Rasterisers round differently across Mesa versions and thread counts: a few units per
/// channel may move.
constexpr int Tolerance = 6;

/// How many pixels may differ: a small share of the frame.
inline int PixelBudget(const engine::Image& frame) { return frame.width * frame.height / 500; }

/// tests/images/<name>.png; `name` may hold a subfolder ("screens/covered").
inline std::filesystem::path ReferencePath(const std::string& name) {
    return std::filesystem::path(ROADWRECK_SOURCE_DIR) / "tests" / "images" / (name + ".png");
}

/// Compares with the reference (or writes it when asked to) and keeps a copy of what was drawn.
inline ::testing::AssertionResult MatchesReference(const engine::Image& frame, const std::string& name) {
    const std::filesystem::path drawn = std::filesystem::path(ROADWRECK_BINARY_DIR) / "test-images" / (name + ".png");
    std::filesystem::create_directories(drawn.parent_path());
    engine::WritePng(drawn, frame);
    const char* update = std::getenv("ROADWRECK_UPDATE_IMAGES");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(ReferencePath(name).parent_path());
        if (!engine::WritePng(ReferencePath(name), frame)) return ::testing::AssertionFailure() << "cannot write reference";
        return ::testing::AssertionSuccess() << "reference written";
    }
    engine::Image reference;
    if (!engine::ReadImage(ReferencePath(name), reference))
        return ::testing::AssertionFailure() << "no reference " << ReferencePath(name) << " (run with ROADWRECK_UPDATE_IMAGES=1)";
    const engine::ImageDifference d = engine::CompareImages(frame, reference, Tolerance);
    if (!d.sameSize) return ::testing::AssertionFailure() << name << ": size differs from the reference";
    if (d.differingPixels > PixelBudget(frame))
        return ::testing::AssertionFailure() << name << ": " << d.differingPixels << " pixels differ (budget "
                                             << PixelBudget(frame) << ", largest channel difference "
                                             << d.largestChannelDifference << "); drawn frame: " << drawn;
    return ::testing::AssertionSuccess();
}

}  // namespace imagetest
