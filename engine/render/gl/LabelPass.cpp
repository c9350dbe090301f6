/*
 * Draws world-space text as textured quads. For each label that passes the text, layer, font and
 * layout checks, Draw picks two world axes, turns the glyph quads into triangles and hands them to
 * the shared SpriteBatch with the font's atlas. AtlasOf keeps one GL texture per font id and
 * refreshes it when the font's atlas version moves on.
 */
#include "engine/render/gl/LabelPass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/TextLabel.h"

namespace engine::gl {

// Deletes the textures directly, so the GL context must still be current here.
LabelPass::~LabelPass() {
    for (auto& [id, atlas] : atlases) glDeleteTextures(1, &atlas.id);
}

GLuint LabelPass::AtlasOf(Font& font) {
    // The lookup inserts an empty entry for a new font; its id of 0 triggers the texture creation
    // below.
    AtlasTexture& a = atlases[font.Id()];
    if (!a.id) {
        glGenTextures(1, &a.id);
        glBindTexture(GL_TEXTURE_2D, a.id);
        // No mipmaps are uploaded, so the minification filter must be one that does not need them;
        // GL's default does.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (a.version != font.AtlasVersion()) {
        // Rows go up as they are (row 0 first), matching the layout's uvs, which count from the top.
        glBindTexture(GL_TEXTURE_2D, a.id);
        // Rows hold one byte per texel. Under GL's default alignment of 4, an atlas whose width is
        // not a multiple of 4 would be read skewed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.AtlasWidth(), font.AtlasHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     font.AtlasPixels().data());
        a.version = font.AtlasVersion();
    }
    return a.id;
}

void LabelPass::Draw(const ViewState& view, SpriteBatch& batch, FrameContext& frame) {
    bool begun = false;
    for (TextLabel* label : RenderRegistry<TextLabel>::All()) {
        if (label->Text().empty()) continue;
        // Only the low five bits of the layer choose the mask bit, which keeps the shift within
        // 0..31.
        if (!(view.cullingMask & (1u << (label->GetGameObject().Layer() & 31)))) continue;
        std::shared_ptr<Font> font = label->Font();
        if (!font || !font->IsLoaded()) continue;
        const TextLayout& layout = label->Layout();
        if (layout.quads.empty()) continue;

        const Transform& t = label->GetTransform();
        glm::vec3 origin = t.Position();
        glm::vec3 axisX, axisY;
        if (label->Facing() == LabelFacing::Camera) {
            // Camera-facing labels take only position and scale from the transform; its rotation
            // is replaced by the camera's axes.
            const glm::vec3 scale = t.LossyScale();
            axisX = view.right * scale.x;
            axisY = view.up * scale.y;
        } else {
            // The matrix columns already carry rotation and scale. The third is not needed because
            // glyph quads are flat.
            const glm::mat4& m = t.LocalToWorld();
            axisX = glm::vec3(m[0]);
            axisY = glm::vec3(m[1]);
        }
        // With wrapping the layout box has a width: put its alignment point on the origin.
        const glm::vec2 shift = -glm::vec2(label->WrapWidth(), 0.0f) * AlignmentFraction(label->Alignment());
        const glm::vec4 white(1.0f);
        vertices.clear();
        for (const GlyphQuad& q : layout.quads) {
            // With a wrap width of 4 and a horizontal alignment fraction of 0.5, shift.x is -2 and
            // the box spans -2..2. A wrap width of 0 shifts nothing.
            const glm::vec2 lo = q.min + shift;
            const glm::vec2 hi = q.max + shift;
            const SpriteVertex a{origin + axisX * lo.x + axisY * lo.y, {q.uvMin.x, q.uvMin.y}, white};
            const SpriteVertex b{origin + axisX * hi.x + axisY * lo.y, {q.uvMax.x, q.uvMin.y}, white};
            const SpriteVertex c{origin + axisX * hi.x + axisY * hi.y, {q.uvMax.x, q.uvMax.y}, white};
            const SpriteVertex d{origin + axisX * lo.x + axisY * hi.y, {q.uvMin.x, q.uvMax.y}, white};
            vertices.insert(vertices.end(), {a, b, c, a, c, d});
        }
        const GLuint atlas = AtlasOf(*font);
        // The batch is begun at the first label that gets this far, so a view without labels
        // touches no batch state.
        if (!begun) {
            batch.Begin(view, frame.lighting);
            begun = true;
        }
        batch.Draw(vertices, atlas, BlendMode::Transparent, label->Color(), SpriteBatch::TextureKind::DistanceField, frame);
        ++frame.stats.labels;
    }
    if (begun) batch.End();
}

}  // namespace engine::gl
