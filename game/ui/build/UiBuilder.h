#pragma once
// Small makers of the UI elements the game's screens are built from, so every screen is put
// together in the same few words and looks of one piece.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/text/Alignment.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Norvex::UI {

class UiBuilder {
public:
    /// A fixed-size element hanging from `anchor` of its parent (0..1), its `pivot` at `position`.
    static engine::RectTransform* Element(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                          glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
    /// An element centred in its parent.
    static engine::RectTransform* Centred(const std::string& name, engine::Transform* parent, glm::vec2 position,
                                          glm::vec2 size);
    /// An element stretched over its whole parent.
    static engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent);

    /// An image on `rect`: a sprite (sliced when it has a border) tinted by `color`; none draws the plain colour.
    static engine::UiImage* Image(engine::RectTransform* rect, const std::shared_ptr<engine::Sprite>& sprite,
                                  engine::Color color);
    /// A heads-up plate on `rect`, taking no presses: the dark plate inside a pale rim, so it
    /// stands out on a bright sky and on a night one alike. Returns the plate.
    static engine::UiImage* HudPlate(engine::RectTransform* rect);
    /// A label on `rect` that lets presses through to what lies under it.
    static engine::Text* Label(engine::RectTransform* rect, const std::string& text, float size, engine::Color color,
                               engine::Alignment alignment = engine::Alignment::MiddleCenter, bool bold = true);
    /// A button on `rect` with a plate image; returns the button (its image is the target graphic).
    static engine::Button* Button(engine::RectTransform* rect, const std::shared_ptr<engine::Sprite>& plate,
                                  engine::Color color);
    /// A white icon filling `margin`-inset of `parent`, taking no presses.
    static engine::UiImage* Icon(engine::Transform* parent, const std::shared_ptr<engine::Sprite>& icon, float margin,
                                 engine::Color color);
};

}  // namespace Norvex::UI
