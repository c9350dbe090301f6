#pragma once
// Draws the running world-space text labels from their fonts' distance-field atlases.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/FrameContext.h"
#include "engine/render/gl/SpriteBatch.h"

namespace engine {
class Font;
}

namespace engine::gl {

class LabelPass {
public:
    LabelPass() = default;
    LabelPass(const LabelPass&) = delete;
    LabelPass& operator=(const LabelPass&) = delete;
    ~LabelPass();

    /// Draws every label visible in `view` through `batch`.
    void Draw(const ViewState& view, SpriteBatch& batch, FrameContext& frame);
    /// The texture of `font`'s atlas, made or uploaded again when the atlas changed.
    GLuint AtlasOf(Font& font);

private:
    struct AtlasTexture {
        GLuint id = 0;
        std::uint64_t version = 0;
    };

    std::unordered_map<std::uint64_t, AtlasTexture> atlases;  // by font id
    std::vector<SpriteVertex> vertices;
};

}  // namespace engine::gl
