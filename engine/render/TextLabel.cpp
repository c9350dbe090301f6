/*
 * Keeps a label's text and style and turns them into positioned glyphs only when asked. Setters
 * for whatever shapes the glyphs just mark the cached layout stale; Layout() rebuilds it on the
 * next call, so several changes in a row cost one rebuild. Enabling and disabling move the label
 * in and out of the registry.
 */
#include "engine/render/TextLabel.h"

#include <algorithm>

#include "engine/render/RenderRegistry.h"

namespace engine {

// The cached layout is not copied, so the copy starts stale and lays itself out on first use.
TextLabel::TextLabel(const TextLabel& o)
    : Component(o),
      text(o.text),
      font(o.font),
      fontSize(o.fontSize),
      color(o.color),
      alignment(o.alignment),
      wrapWidth(o.wrapWidth),
      facing(o.facing) {}

TextLabel::~TextLabel() { RenderRegistry<TextLabel>::Remove(this); }

void TextLabel::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    layoutValid = false;
}

std::shared_ptr<Font> TextLabel::Font() const {
    if (!font) font = Font::Default();
    return font;
}

void TextLabel::SetFont(std::shared_ptr<engine::Font> value) {
    font = std::move(value);
    // Needed even though Layout() compares atlas versions: two fonts may have the same version
    // number.
    layoutValid = false;
}

void TextLabel::SetFontSize(float value) {
    fontSize = std::max(0.0f, value);
    layoutValid = false;
}

void TextLabel::SetAlignment(engine::Alignment value) {
    alignment = value;
    layoutValid = false;
}

void TextLabel::SetWrapWidth(float value) {
    wrapWidth = std::max(0.0f, value);
    layoutValid = false;
}

const TextLayout& TextLabel::Layout() const {
    std::shared_ptr<engine::Font> f = Font();
    // A change of the atlas (new glyphs, a taller image) can move every uv: lay out again.
    if (!layoutValid || (f && layout.atlasVersion != f->AtlasVersion())) {
        TextLayoutSettings settings;
        settings.size = fontSize;
        settings.alignment = alignment;
        settings.wrap = wrapWidth > 0.0f;
        settings.box = {wrapWidth, 0.0f};
        if (f) LayoutText(*f, text, settings, layout);
        else layout = TextLayout{};
        layoutValid = true;
    }
    return layout;
}

void TextLabel::OnEnable() { RenderRegistry<TextLabel>::Add(this); }
void TextLabel::OnDisable() { RenderRegistry<TextLabel>::Remove(this); }

}  // namespace engine
