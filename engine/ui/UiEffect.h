#pragma once
// A colour filter on the graphics of its object, applied in the UI shader with a strength
// 0..1: grey-out (toward the pixel's luminance), darken (toward black) or shine (toward white).
// Several effects on one object add up.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

/// What a UI effect does to its graphics.
enum class UiEffectMode { Grayscale, Darken, Shine };

class UiEffect : public Component {
public:
    /// The filter.
    UiEffectMode Mode() const { return mode; }
    void SetMode(UiEffectMode value) { mode = value; }
    /// How strongly the filter applies, kept in 0..1 (0 leaves the graphic as it is).
    float EffectStrength() const { return strength; }
    void SetEffectStrength(float value);

    /// The shader parameters (grey-out, darken, shine) of the enabled effects on an object.
    static glm::vec3 ShaderStrengths(const GameObject& object);

private:
    UiEffectMode mode = UiEffectMode::Grayscale;
    float strength = 0.0f;
};

}  // namespace engine
