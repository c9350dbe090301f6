#pragma once
// Material tweens: a colour or float property by name. Through a renderer the tween works on
// that renderer's own material instance (other renderers sharing the material are untouched)
// and dies with the renderer; on a bare material it stops writing once the material is gone.

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace engine::Tween {

/// Tweens colour `property` ("_Color" unless named) of `renderer`'s own material in `slot`.
Tweener Color(MeshRenderer& renderer, const engine::Color& to, float duration,
              std::string_view property = Material::ColorProperty, std::size_t slot = 0);
/// Tweens only the alpha of colour `property` of `renderer`'s own material in `slot`.
Tweener Fade(MeshRenderer& renderer, float to, float duration, std::string_view property = Material::ColorProperty,
             std::size_t slot = 0);
/// Tweens colour `property` of `material` (shared by whoever uses it). Bind it with
/// SetTarget to the object it belongs to.
Tweener Color(const std::shared_ptr<Material>& material, const engine::Color& to, float duration,
              std::string_view property = Material::ColorProperty);
/// Tweens float `property` of `material`; a missing property starts from 0.
Tweener Float(const std::shared_ptr<Material>& material, std::string_view property, float to, float duration);

}  // namespace engine::Tween
