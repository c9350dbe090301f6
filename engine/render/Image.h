#pragma once
// Plain RGBA8 images: screenshots, reference images of tests, texture files. Row 0 is the top.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // 4 bytes per pixel, row 0 at the top

    /// The 4 bytes of pixel (x, y), y counted from the top.
    const std::uint8_t* At(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4; }
};

/// Reads a PNG (or JPEG, BMP, TGA) into 4 bytes per pixel; false when the file cannot be read.
bool ReadImage(const std::filesystem::path& file, Image& out);
/// Writes a PNG; false when the file cannot be written (a full disk included), with the
/// reason in `problem` when given.
bool WritePng(const std::filesystem::path& file, const Image& image, std::string* problem = nullptr);

/// How far two images are apart.
struct ImageDifference {
    bool sameSize = false;
    int differingPixels = 0;  // pixels with any channel further apart than the tolerance
    int largestChannelDifference = 0;
};

/// Compares two images channel by channel; a pixel differs when any channel is more than
/// `tolerance` units (0..255) away.
ImageDifference CompareImages(const Image& a, const Image& b, int tolerance);

}  // namespace engine
