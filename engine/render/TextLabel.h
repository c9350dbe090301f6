#pragma once
// Text in the 3D world: drawn in the transform's local xy plane (readable from a camera that
// looks along the transform's +z), or turned to face the camera. One em is FontSize() world
// units tall; the text sits on the transform's origin by its alignment.

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/text/Alignment.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

/// Which way a label's face points.
enum class LabelFacing {
    Transform,  // the transform's -z side (like a quad), so it turns with its object
    Camera,     // always square to the camera drawing it
};

class TextLabel : public Component {
public:
    /// An empty label.
    TextLabel() = default;
    /// A label reading `text`.
    explicit TextLabel(std::string text) : text(std::move(text)) {}
    TextLabel(const TextLabel& other);
    ~TextLabel() override;

    /// The text (UTF-8; '\n' breaks a line).
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// The font (the default face until set).
    std::shared_ptr<engine::Font> Font() const;
    void SetFont(std::shared_ptr<engine::Font> value);
    /// Height of one em in world units.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    /// Colour of the glyphs.
    glm::vec4 Color() const { return color; }
    void SetColor(const glm::vec4& value) { color = value; }
    /// Which point of the text block sits on the origin.
    engine::Alignment Alignment() const { return alignment; }
    void SetAlignment(engine::Alignment value);
    /// Wraps lines to this width in world units (0: no wrapping).
    float WrapWidth() const { return wrapWidth; }
    void SetWrapWidth(float value);
    /// Which way the text faces.
    LabelFacing Facing() const { return facing; }
    void SetFacing(LabelFacing value) { facing = value; }

    /// The laid-out glyphs in local units (y up), laid out again when text, font or atlas change.
    const TextLayout& Layout() const;

    /// Joins the labels that draw.
    void OnEnable() override;
    /// Leaves them.
    void OnDisable() override;

private:
    std::string text;
    mutable std::shared_ptr<engine::Font> font;
    float fontSize = 1.0f;
    glm::vec4 color{1.0f};
    engine::Alignment alignment = engine::Alignment::MiddleCenter;
    float wrapWidth = 0.0f;
    LabelFacing facing = LabelFacing::Transform;
    mutable TextLayout layout;
    mutable bool layoutValid = false;
};

}  // namespace engine
