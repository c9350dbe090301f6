#pragma once
// Draws the graphics of its object again behind themselves, shifted `width` canvas units in
// eight directions and in the outline colour, so they read as ringed by a border.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Outline : public Component {
public:
    /// Thickness in canvas units (0 draws nothing).
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }
    /// Colour of the ring; its alpha is multiplied by the graphic's.
    engine::Color Color() const { return color; }
    void SetColor(const engine::Color& value) { color = value; }

    /// Prepends the shifted copies of `mesh` (in local space) to it; `work` is working memory
    /// kept by the caller, so that a frame allocates nothing once it has grown.
    void Apply(UiMesh& mesh, UiMesh& work) const;

private:
    float width = 1.0f;
    engine::Color color = Colors::Black;
};

}  // namespace engine
