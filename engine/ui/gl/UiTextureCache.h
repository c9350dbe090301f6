#pragma once
// GL copies of what the UI samples: sprite textures, font atlases and a plain white texel.
// Each copy is made on first use, uploaded again when its source's version changes and freed
// once its source is gone. Internal to the UI renderer; the GL context must be current.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/gl/Gl.h"

namespace engine {

class Font;
class Texture;

namespace gl {

class UiTextureCache {
public:
    UiTextureCache() = default;
    UiTextureCache(const UiTextureCache&) = delete;
    UiTextureCache& operator=(const UiTextureCache&) = delete;
    /// Frees every GL texture still held.
    ~UiTextureCache();

    /// A 1 x 1 opaque white texture, for graphics without a sprite.
    GLuint White();
    /// The GL copy of `texture`.
    GLuint Of(const std::shared_ptr<const Texture>& texture);
    /// The GL copy of `font`'s atlas.
    GLuint Of(const std::shared_ptr<Font>& font);
    /// Frees the copies whose source no longer exists.
    void Prune();
    /// Drops every id without freeing it (their context is gone).
    void Forget();

private:
    struct Entry {
        std::weak_ptr<const void> source;
        GLuint id = 0;
        std::uint64_t version = 0;
    };
    Entry& EntryFor(const std::shared_ptr<const void>& source, bool& fresh);

    std::unordered_map<const void*, Entry> entries;
    GLuint white = 0;
};

}  // namespace gl
}  // namespace engine
