#pragma once
// One icon of the destruction display: a plate with the picture of a broken-off car part. It
// lives in a pool; the display animates it, or it can run the same animation on its own.

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "game/core/PoolObject.h"

class CarBreakablePartUI : public PoolObject {
public:
    /// The backing plate.
    engine::Ref<engine::UiImage> background;
    /// The part's picture.
    engine::Ref<engine::UiImage> icon;
    /// Plate colour the icon's own animation starts from.
    engine::Color startColor = engine::Colors::Red;

    /// The backing plate, or nullptr.
    engine::UiImage* Background() const { return background.Get(); }

    /// Shows `sprite` as the part's picture.
    void SetIcon(const std::shared_ptr<engine::Sprite>& sprite);
    /// Runs the pop-in, slide and shrink on the icon itself; the icon object is destroyed at the end.
    void Activate();
    /// Stops the icon's own animation, kills its tweens and destroys the icon object.
    void Deactivate();

private:
    engine::Routine Move();
};
