/*
 * Builds tweens that animate a named colour, alpha or float property of a material. Each wraps a
 * getter and a setter around a weak reference and the property name, then hands that state to
 * Launch. The renderer overloads take the material from a slot, reuse the same helpers and set the
 * renderer as the tween's target.
 */
#include "engine/tween/MaterialTweens.h"

#include <string>

#include "engine/render/MeshRenderer.h"

namespace engine::Tween {

namespace {
// The material is held weakly: a tween never keeps a material alive.
Tweener MaterialColor(const std::shared_ptr<Material>& material, const engine::Color& to, float duration,
                      std::string_view property) {
    std::weak_ptr<Material> weak = material;
    // The lambdas can outlive this call, so they copy an owned string; a captured string_view
    // could dangle.
    std::string name(property);
    auto state = std::make_shared<ValueTween<engine::Color>>(
        [weak, name] {
            const auto m = weak.lock();
            // Once the material is gone, or if it was null from the start, the getter returns
            // zeros and the setter does nothing.
            return m ? m->GetColor(name) : engine::Color(0.0f);
        },
        [weak, name](const engine::Color& c) {
            if (const auto m = weak.lock()) m->SetColor(name, c);
        },
        to);
    return Launch(std::move(state), duration);
}

Tweener MaterialAlpha(const std::shared_ptr<Material>& material, float to, float duration, std::string_view property) {
    std::weak_ptr<Material> weak = material;
    std::string name(property);
    auto state = std::make_shared<ValueTween<float>>(
        [weak, name] {
            const auto m = weak.lock();
            return m ? m->GetColor(name).a : 0.0f;
        },
        [weak, name](const float& a) {
            // The colour is read again at each write, so only its alpha is replaced and changes
            // made to the hue meanwhile survive.
            if (const auto m = weak.lock()) m->SetColor(name, WithAlpha(m->GetColor(name), a));
        },
        to);
    return Launch(std::move(state), duration);
}
}  // namespace

Tweener Color(MeshRenderer& renderer, const engine::Color& to, float duration, std::string_view property,
              std::size_t slot) {
    // The slot is looked up once, here; giving the slot another material later does not redirect
    // the tween.
    return MaterialColor(renderer.Material(slot), to, duration, property).SetTarget(renderer);
}

Tweener Fade(MeshRenderer& renderer, float to, float duration, std::string_view property, std::size_t slot) {
    return MaterialAlpha(renderer.Material(slot), to, duration, property).SetTarget(renderer);
}

Tweener Color(const std::shared_ptr<Material>& material, const engine::Color& to, float duration,
              std::string_view property) {
    return MaterialColor(material, to, duration, property);
}

Tweener Float(const std::shared_ptr<Material>& material, std::string_view property, float to, float duration) {
    std::weak_ptr<Material> weak = material;
    std::string name(property);
    auto state = std::make_shared<ValueTween<float>>(
        [weak, name] {
            const auto m = weak.lock();
            return m ? m->GetFloat(name) : 0.0f;
        },
        [weak, name](const float& v) {
            if (const auto m = weak.lock()) m->SetFloat(name, v);
        },
        to);
    return Launch(std::move(state), duration);
}

}  // namespace engine::Tween
