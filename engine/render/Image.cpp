/*
 * Loads, saves and compares RGBA8 images, with stb doing the decoding and encoding. Both
 * directions use four bytes per pixel without row padding, which lets the comparison walk two
 * buffers with one index.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/FileWrite.h"

// Static copies of stb so that no other library of the program sees these symbols.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool ReadImage(const std::filesystem::path& file, Image& out) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand any file to RGBA; `channels` receives the file's own count and
    // is not used. On failure `out` stays untouched.
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) return false;
    out.width = w;
    out.height = h;
    // Widened before multiplying so that a large image does not overflow int; the pixels are
    // copied because stb's buffer is released next.
    out.rgba.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return true;
}

bool WritePng(const std::filesystem::path& file, const Image& image, std::string* problem) {
    std::string why;
    // The encoder reads width x height x 4 bytes from a bare pointer, so the buffer must match
    // exactly.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        why = "the image is empty";
    } else {
        // Encoded in memory and written in one checked step: stb's own file writer ignores
        // write errors, so a full disk would pass for a written file.
        std::string png;
        // stb may deliver the file in several pieces. The lambda captures nothing so that it
        // converts to a plain function pointer; the string travels through `context`.
        auto append = [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        };
        if (stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0)
            why = "the image cannot be encoded";
        else if (WriteWholeFile(file, png, why))
            return true;
    }
    // Every failure ends here, with the reason set above or by WriteWholeFile().
    if (problem) *problem = why;
    return false;
}

ImageDifference CompareImages(const Image& a, const Image& b, int tolerance) {
    ImageDifference d;
    d.sameSize = a.width == b.width && a.height == b.height && a.rgba.size() == b.rgba.size();
    // The counts stay zero for unequal sizes, so callers must look at `sameSize` before trusting
    // them.
    if (!d.sameSize) return d;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        int worst = 0;
        // Channels 10, 20, 30, 255 against 12, 20, 25, 255 give 5: differing at tolerance 4, equal
        // at 5. The largest difference is recorded either way.
        for (std::size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
        d.largestChannelDifference = std::max(d.largestChannelDifference, worst);
        if (worst > tolerance) ++d.differingPixels;
    }
    return d;
}

}  // namespace engine
