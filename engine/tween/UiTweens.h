#pragma once
// UI tweens: colours and alphas of images and text, canvas group alpha, image fill amount and
// anchored positions. Each is bound to its component, so it dies with its object.

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class UiImage;
class RectTransform;
}  // namespace engine

namespace engine::Tween {

/// Tweens an image's or a text label's colour (alpha included) to `to`.
Tweener Color(Graphic& graphic, const engine::Color& to, float duration);
/// Tweens only the alpha of an image's or a text label's colour.
Tweener Fade(Graphic& graphic, float to, float duration);
/// Tweens a canvas group's alpha.
Tweener Fade(CanvasGroup& group, float to, float duration);
/// Tweens a filled image's fill amount (kept in 0..1 by the image).
Tweener FillAmount(UiImage& image, float to, float duration);
/// Tweens a UI element's anchored position.
Tweener AnchorPos(RectTransform& rect, const glm::vec2& to, float duration);
/// Tweens the anchored x only.
Tweener AnchorPosX(RectTransform& rect, float to, float duration);
/// Tweens the anchored y only.
Tweener AnchorPosY(RectTransform& rect, float to, float duration);

}  // namespace engine::Tween
