/*
 * Holds an RGBA8 buffer whose length matches width x height x 4 from construction on. The setters
 * raise version when they take a value, and GpuResources::Texture compares that number with its
 * copy's to decide whether to upload again.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace engine {

Texture::Texture(int w, int h, std::vector<std::uint8_t> rgba)
    : width(std::max(1, w)), height(std::max(1, h)), pixels(std::move(rgba)) {
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // A buffer of another length, the empty default included, is replaced by opaque white: 2 x 3
    // pixels need 24 bytes.
    if (pixels.size() != size) pixels.assign(size, 255);
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    Image image;
    if (!ReadImage(file, image)) {
        Log::Error("cannot read texture '" + file.string() + "'");
        return nullptr;
    }
    return std::make_shared<Texture>(image.width, image.height, std::move(image.rgba));
}

std::shared_ptr<Texture> Texture::Solid(const glm::vec4& color) {
    // Adding 0.5 makes the casts round to nearest: 0.5 becomes 128, and 1.0 becomes 255.5, which
    // still truncates to 255.
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{
        static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b),
        static_cast<std::uint8_t>(c.a)});
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != pixels.size()) {
        Log::Error("texture pixels of the wrong size ignored");
        return;
    }
    pixels = std::move(rgba);
    ++version;
}

void Texture::SetFilter(TextureFilter value) {
    filter = value;
    ++version;
}

void Texture::SetWrap(TextureWrap value) {
    wrap = value;
    ++version;
}

}  // namespace engine
