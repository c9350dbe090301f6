#pragma once
// A UI text label drawn from a font's distance-field atlas: the string, its em size, colour
// (the Graphic colour), alignment in the rectangle, bold face, line wrapping, and an optional
// auto-size that picks the largest size in a range that fits the rectangle.

#include <memory>
#include <string>

#include "engine/render/text/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() = default;
    Text(const Text& other) = default;

    /// The string shown (UTF-8; '\n' breaks a line). Named GetText: Text() is the constructor.
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    /// Em size in canvas units.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    /// Where the text block sits in the rectangle.
    engine::Alignment Alignment() const { return alignment; }
    void SetAlignment(engine::Alignment value) { alignment = value; }
    /// Uses the bold default face (when no font of its own is set).
    bool Bold() const { return bold; }
    void SetBold(bool value) { bold = value; }
    /// Breaks lines at spaces to fit the rectangle's width (on by default).
    bool Wrap() const { return wrap; }
    void SetWrap(bool value) { wrap = value; }
    /// Multiple of the font's line height between baselines.
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value) { lineSpacing = value; }
    /// A font of its own; none uses the default (regular or bold).
    const std::shared_ptr<engine::Font>& Font() const { return font; }
    void SetFont(std::shared_ptr<engine::Font> value) { font = std::move(value); }

    /// Picks the largest size between the minimum and maximum that fits the rectangle.
    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool value) { autoSize = value; }
    /// Smallest size auto-size may pick.
    float AutoSizeMin() const { return autoSizeMin; }
    /// Largest size auto-size may pick.
    float AutoSizeMax() const { return autoSizeMax; }
    /// Sets the auto-size range in canvas units.
    void SetAutoSizeRange(float min, float max) { autoSizeMin = min; autoSizeMax = max; }

    /// The font this label draws with.
    std::shared_ptr<engine::Font> UsedFont() const;
    /// The size the text was last drawn at (FontSize(), or the auto-size pick).
    float ShownSize() const { return cachedSize; }
    /// The layout for the rectangle `rect`, made again only when something it depends on changed.
    const TextLayout& LayoutFor(const UiRect& rect);

    void PopulateMesh(UiMesh& mesh, const UiRect& rect) override;
    UiTexture Texture() const override;
    UiShading Shading() const override { return UiShading::DistanceField; }
    /// The unwrapped size of the text at FontSize().
    glm::vec2 PreferredSize() override;

private:
    TextLayoutSettings SettingsFor(glm::vec2 box, float size) const;
    float FittingSize(engine::Font& f, glm::vec2 box) const;

    std::string text;
    float fontSize = 32.0f;
    engine::Alignment alignment = engine::Alignment::UpperLeft;
    bool bold = false;
    bool wrap = true;
    float lineSpacing = 1.0f;
    std::shared_ptr<engine::Font> font;
    bool autoSize = false;
    float autoSizeMin = 10.0f;
    float autoSizeMax = 40.0f;

    // The last layout and what it was made from.
    TextLayout cached;
    std::string cachedText;
    TextLayoutSettings cachedSettings;
    std::shared_ptr<engine::Font> cachedFont;
    std::uint64_t cachedAtlas = 0;
    bool cachedAutoSize = false;
    glm::vec2 cachedRange{0.0f};
    glm::vec2 cachedRectMin{0.0f};
    float cachedSize = 0.0f;
    bool hasCache = false;
};

}  // namespace engine
