#pragma once
// Base of every visible UI element: a colour, whether the ray cast can hit it, and the mesh it
// contributes to the canvas. An element needs a RectTransform on its object; without one it is
// neither drawn nor hit.

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Font;
class RectTransform;
class Texture;

/// What a graphic's mesh samples: a texture, a font atlas, or neither (plain white).
struct UiTexture {
    std::shared_ptr<const Texture> texture;
    std::shared_ptr<Font> font;

    bool operator==(const UiTexture& other) const { return texture == other.texture && font == other.font; }
};

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

    /// The element's colour (alpha included).
    engine::Color Color() const { return color; }
    void SetColor(const engine::Color& value) { color = value; }
    /// Sets only the alpha of the colour.
    void SetAlpha(float alpha) { color.a = alpha; }
    /// Off lets the ray cast pass through this element.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    /// A multiplier on the colour set by controls (a button's press and disabled tints).
    engine::Color TintColor() const { return tint; }
    void SetTintColor(const engine::Color& value) { tint = value; }

    /// The RectTransform of the object, or nullptr.
    RectTransform* GetRectTransform() const;

    /// Appends the element's triangles in its local space, for its rectangle `rect`, in the
    /// element's own colour (the canvas applies tint, group alpha and effects afterwards).
    virtual void PopulateMesh(UiMesh& mesh, const UiRect& rect) = 0;
    /// What the mesh samples.
    virtual UiTexture Texture() const { return {}; }
    /// How the shader reads that texture.
    virtual UiShading Shading() const { return UiShading::Colour; }
    /// The size the element would like when a layout group sizes it (0 where it has no opinion).
    virtual glm::vec2 PreferredSize() { return glm::vec2(0.0f); }

    /// Warns when the object has no RectTransform (a subclass overriding Awake calls this first).
    void Awake() override;

private:
    engine::Color color = Colors::White;
    engine::Color tint = Colors::White;
    bool raycastTarget = true;
};

}  // namespace engine
