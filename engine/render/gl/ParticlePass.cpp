/*
 * Expands live particles into two triangles each and draws them one system at a time through the
 * shared SpriteBatch. Each system is first checked for particles, layer and an enabled renderer,
 * then its particles are brought to world space and oriented. Material settings are applied per
 * system, with defaults when there is no renderer or material. The vertex buffer is reused between
 * systems.
 */
#include "engine/render/gl/ParticlePass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderRegistry.h"

namespace engine::gl {

namespace {
// The half vectors run from the centre to the edges, so the quad measures twice their length each
// way. Its two triangles share the diagonal a-c.
void PushQuad(std::vector<SpriteVertex>& out, const glm::vec3& centre, const glm::vec3& halfU, const glm::vec3& halfV,
              const glm::vec4& color) {
    const SpriteVertex a{centre - halfU - halfV, {0, 0}, color};
    const SpriteVertex b{centre + halfU - halfV, {1, 0}, color};
    const SpriteVertex c{centre + halfU + halfV, {1, 1}, color};
    const SpriteVertex d{centre - halfU + halfV, {0, 1}, color};
    out.insert(out.end(), {a, b, c, a, c, d});
}
}  // namespace

void ParticlePass::Draw(const ViewState& view, SpriteBatch& batch, FrameContext& frame) {
    bool begun = false;
    for (ParticleSystem* system : RenderRegistry<ParticleSystem>::All()) {
        if (system->Particles().empty()) continue;
        if (!(view.cullingMask & (1u << (system->GetGameObject().Layer() & 31)))) continue;
        // A system without this component is still drawn, as plain billboards with the default
        // look; only a disabled one hides it.
        const ParticleSystemRenderer* look = system->GetComponent<ParticleSystemRenderer>();
        if (look && !look->Enabled()) continue;
        const bool stretched = look && look->RenderMode() == ParticleRenderMode::StretchedBillboard;
        const float velocityScale = look ? look->VelocityScale() : 0.0f;
        const float lengthScale = look ? look->LengthScale() : 1.0f;
        const bool local = system->SimulationSpace() == ParticleSpace::Local;
        const glm::mat4& toWorld = system->GetTransform().LocalToWorld();
        const glm::quat rotation = system->GetTransform().Rotation();

        vertices.clear();
        vertices.reserve(system->Particles().size() * 6);
        for (const Particle& p : system->Particles()) {
            // Local positions take the full matrix, whereas local velocities are only rotated, so
            // the transform's scale does not change the speed used for stretching.
            const glm::vec3 position = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
            const glm::vec3 velocity = local ? rotation * p.velocity : p.velocity;
            const float half = p.size * 0.5f;
            const float speed = glm::length(velocity);
            // Particles nearly at rest have no usable direction and would divide by almost zero,
            // so they fall through to the plain billboard.
            if (stretched && speed > 1e-5f) {
                // Long along the velocity, as wide as the particle, turned to face the camera.
                const glm::vec3 along = velocity / speed;
                glm::vec3 side = glm::cross(along, view.position - position);
                const float sideLength = glm::length(side);
                // The cross product vanishes when the particle moves straight along the line of
                // sight; the camera's right axis then stands in.
                side = sideLength > 1e-6f ? side / sideLength : view.right;
                // A size of 0.2 with length scale 2, speed 5 and velocity scale 0.1 gives 0.4 +
                // 0.5 = 0.9.
                const float length = p.size * lengthScale + speed * velocityScale;
                PushQuad(vertices, position, side * half, along * (length * 0.5f), p.color);
            } else {
                PushQuad(vertices, position, view.right * half, view.up * half, p.color);
            }
        }
        if (!begun) {
            batch.Begin(view, frame.lighting);
            begun = true;
        }
        const auto& material = look ? look->Material() : nullptr;
        // Without a material or a main texture, the batch's own dot texture is used.
        const GLuint texture = material && material->MainTexture() ? frame.resources.Texture(*material->MainTexture())
                                                                   : batch.DotTexture();
        const BlendMode blend = material ? material->Blend() : BlendMode::Additive;
        const glm::vec4 tint = material ? material->Color() : glm::vec4(1.0f);
        // Opaque materials are blended as Transparent here, while other blend modes pass through
        // unchanged.
        batch.Draw(vertices, texture, blend == BlendMode::Opaque ? BlendMode::Transparent : blend, tint,
                   SpriteBatch::TextureKind::Color, frame);
        frame.stats.particles += static_cast<int>(system->Particles().size());
    }
    if (begun) batch.End();
}

}  // namespace engine::gl
