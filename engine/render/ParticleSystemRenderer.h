#pragma once
// How the particles of the ParticleSystem on the same object are drawn: camera-facing
// squares, or billboards stretched along each particle's velocity.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

enum class ParticleRenderMode { Billboard, StretchedBillboard };

class ParticleSystemRenderer : public Component {
public:
    /// Plain billboards with the default soft dots.
    ParticleSystemRenderer() = default;
    ParticleSystemRenderer(const ParticleSystemRenderer&) = default;

    /// Billboards or stretched billboards.
    ParticleRenderMode RenderMode() const { return renderMode; }
    void SetRenderMode(ParticleRenderMode value) { renderMode = value; }
    /// Stretched billboards grow by this many world units per unit of speed.
    float VelocityScale() const { return velocityScale; }
    void SetVelocityScale(float value) { velocityScale = value; }
    /// Stretched billboards are at least this many sizes long.
    float LengthScale() const { return lengthScale; }
    void SetLengthScale(float value) { lengthScale = value; }
    /// The particle material (ShaderKind::Particle); nullptr draws soft round additive dots.
    const std::shared_ptr<engine::Material>& Material() const { return material; }
    void SetMaterial(std::shared_ptr<engine::Material> value) { material = std::move(value); }

private:
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float velocityScale = 0.0f;
    float lengthScale = 2.0f;
    std::shared_ptr<engine::Material> material;
};

}  // namespace engine
