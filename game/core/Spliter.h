#pragma once
// A divider in the scene hierarchy: objects put under it for tidiness while a scene is built
// are let go to the top of the hierarchy, every frame, so nothing ever moves or hides with the
// divider. The colours and the alignment are how a hierarchy view shows its name.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/text/Alignment.h"

class Spliter : public engine::Component {
public:
    /// Colour of the divider's name in a hierarchy view.
    engine::Color textColor = engine::Colors::White;
    /// Colour of the divider's row in a hierarchy view.
    engine::Color backgroundColor = engine::Colors::Black;
    /// Where the name sits in its row.
    engine::Alignment textAlignment = engine::Alignment::MiddleCenter;
    /// Whether the row spans the whole width of the view.
    bool extend = false;

    /// Detaches every child, keeping its place in the world.
    void Update() override;
    /// The same, at once (scene builders call it right after filling the divider).
    void DetachChildren();
};
