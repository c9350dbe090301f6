/*
 * Keeps one GL texture per source object, keyed by the source's address. Both Of overloads look up
 * the entry through EntryFor, bind it, and upload pixels only if the entry is new or the source's
 * version differs. Entries hold weak references, so the cache does not keep sources alive, and
 * Prune later frees copies of expired ones.
 */
#include "engine/ui/gl/UiTextureCache.h"

#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"

namespace engine::gl {

namespace {
void SetSampling(GLint filter) {
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps; without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

UiTextureCache::~UiTextureCache() {
    for (auto& [key, entry] : entries)
        if (entry.id) glDeleteTextures(1, &entry.id);
    if (white) glDeleteTextures(1, &white);
}

GLuint UiTextureCache::White() {
    if (!white) {
        const std::uint8_t texel[4] = {255, 255, 255, 255};
        glGenTextures(1, &white);
        glBindTexture(GL_TEXTURE_2D, white);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
        SetSampling(GL_NEAREST);
    }
    return white;
}

UiTextureCache::Entry& UiTextureCache::EntryFor(const std::shared_ptr<const void>& source, bool& fresh) {
    // An unknown address inserts a blank entry, whose id of 0 marks it as not yet created.
    Entry& e = entries[source.get()];
    // A dead source whose address came back for a new object must not reuse the old upload.
    if (e.id && e.source.lock() != source) {
        glDeleteTextures(1, &e.id);
        e = Entry{};
    }
    // Also true after the reset above, so a reused address gets a new texture and a full upload.
    fresh = e.id == 0;
    if (fresh) {
        glGenTextures(1, &e.id);
        e.source = source;
    }
    return e;
}

GLuint UiTextureCache::Of(const std::shared_ptr<const Texture>& texture) {
    bool fresh = false;
    Entry& e = EntryFor(texture, fresh);
    glBindTexture(GL_TEXTURE_2D, e.id);
    if (fresh || e.version != texture->Version()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->Pixels().data());
        SetSampling(texture->Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
        e.version = texture->Version();
    }
    return e.id;
}

GLuint UiTextureCache::Of(const std::shared_ptr<Font>& font) {
    bool fresh = false;
    Entry& e = EntryFor(font, fresh);
    glBindTexture(GL_TEXTURE_2D, e.id);
    if (fresh || e.version != font->AtlasVersion()) {
        // Atlas rows are one byte per pixel and tightly packed. With an alignment of 4, a width of
        // 5 would be read as 8 bytes per row and the glyphs would shear.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font->AtlasWidth(), font->AtlasHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     font->AtlasPixels().data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        SetSampling(GL_LINEAR);
        e.version = font->AtlasVersion();
    }
    return e.id;
}

void UiTextureCache::Prune() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.source.expired()) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            // Erasing invalidates this iterator, so the loop goes on from the one returned.
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void UiTextureCache::Forget() {
    entries.clear();
    white = 0;
}

}  // namespace engine::gl
