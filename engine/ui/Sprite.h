#pragma once
// A picture the UI draws: an RGBA8 texture (CPU pixels, row 0 at the top, uploaded by the UI
// renderer on first use and again whenever the texture's version changes) plus the border that
// a sliced image keeps unscaled. Shared by std::shared_ptr; the GPU copy goes with the texture.

#include <filesystem>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace engine {

class Sprite {
public:
    /// A sprite of `width` x `height` RGBA8 pixels (4 bytes each, row 0 at the top);
    /// nullptr (with an error line) when the buffer does not match the size.
    static std::shared_ptr<Sprite> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
    /// A sprite from a PNG file; nullptr (with an error line) when it cannot be read.
    static std::shared_ptr<Sprite> FromPng(const std::filesystem::path& file);

    /// A sprite showing all of `texture`.
    explicit Sprite(std::shared_ptr<engine::Texture> texture);

    /// The pixels; change them through the texture (SetPixels) and the UI uploads them again.
    const std::shared_ptr<engine::Texture>& Texture() const { return texture; }
    /// Width in pixels.
    int Width() const { return texture->Width(); }
    /// Height in pixels.
    int Height() const { return texture->Height(); }
    /// Width and height in pixels.
    glm::vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

    /// Insets in pixels (left, bottom, right, top) that stay unscaled when a sliced image stretches.
    glm::vec4 Border() const { return border; }
    void SetBorder(glm::vec4 value) { border = value; }

private:
    std::shared_ptr<engine::Texture> texture;
    glm::vec4 border{0.0f};
};

}  // namespace engine
