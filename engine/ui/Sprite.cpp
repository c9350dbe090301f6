/*
 * Creates sprites from raw pixels or a PNG file, reporting failure as nullptr so that no Sprite is
 * made around a missing texture.
 */
#include "engine/ui/Sprite.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<engine::Texture> texture) : texture(std::move(texture)) {}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    // The sign checks come first because a negative size would turn into a huge std::size_t;
    // widening before multiplying keeps large sizes from overflowing int.
    const bool matches = width > 0 && height > 0 &&
                         rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (!matches) {
        Log::Error("Sprite: " + std::to_string(rgba.size()) + " bytes do not make " + std::to_string(width) + " x " +
                   std::to_string(height) + " RGBA pixels");
        return nullptr;
    }
    return std::make_shared<Sprite>(std::make_shared<engine::Texture>(width, height, std::move(rgba)));
}

std::shared_ptr<Sprite> Sprite::FromPng(const std::filesystem::path& file) {
    std::shared_ptr<engine::Texture> texture = engine::Texture::Load(file);
    return texture ? std::make_shared<Sprite>(std::move(texture)) : nullptr;
}

}  // namespace engine
