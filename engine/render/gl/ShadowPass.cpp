#include "engine/render/gl/ShadowPass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/ShaderSources.h"

namespace engine::gl {

bool ShadowPass::Initialize() {
    if (!program.Build("shadow depth", shaders::DepthVertex, shaders::DepthFragment)) return false;
    modelViewProj = program.Location("uModelViewProj");
    return true;
}

void ShadowPass::Render(const Light& sun, const Camera& camera, FrameContext& frame) {
    const int size = RenderSettings::ShadowResolution();
    if (!target.Ensure(size)) return;

    // A sphere around the camera's view out to the shadow distance: its size does not change
    // as the camera turns, so shadow edges do not crawl.
    const float nearDistance = camera.NearClipPlane();
    const float farDistance = std::min(camera.FarClipPlane(), RenderSettings::ShadowDistance());
    const glm::mat4 inverse = glm::inverse(camera.ViewProjectionMatrix());
    const glm::vec3 eye = camera.GetTransform().Position();
    const glm::vec3 forward = camera.GetTransform().Forward();
    glm::vec3 corners[8];
    glm::vec3 centre(0.0f);
    for (int i = 0; i < 8; ++i) {
        glm::vec4 p = inverse * glm::vec4((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 1.0f);
        glm::vec3 q = glm::vec3(p) / p.w;
        // Pull the far corners in to the shadow distance along their own rays.
        const float along = glm::dot(q - eye, forward);
        const float want = (i & 4) ? farDistance : nearDistance;
        if (!camera.Orthographic() && along > 1e-4f) q = eye + (q - eye) * (want / along);
        else if (camera.Orthographic()) q += forward * (want - along);
        corners[i] = q;
        centre += q;
    }
    centre /= 8.0f;
    float radius = 0.0f;
    for (const glm::vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
    radius = std::ceil(radius);

    const glm::vec3 lightDir = glm::normalize(sun.GetTransform().Forward());
    const glm::vec3 up = std::abs(lightDir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 lightView = glm::lookAt(glm::vec3(0.0f), lightDir, up);
    // Snap the centre to whole texels in light space.
    const float texelWorld = 2.0f * radius / static_cast<float>(size);
    glm::vec3 c = glm::vec3(lightView * glm::vec4(centre, 1.0f));
    c.x = std::floor(c.x / texelWorld) * texelWorld;
    c.y = std::floor(c.y / texelWorld) * texelWorld;
    const float casterReach = 100.0f;  // casters behind the view sphere (toward the sun) still count
    const glm::mat4 lightProj = glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                           -c.z - radius - casterReach, -c.z + radius);
    const glm::mat4 lightViewProj = lightProj * lightView;

    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.1f * sun.ShadowBias(), 2.0f * sun.ShadowBias());
    program.Use();
    for (MeshRenderer* r : RenderRegistry<MeshRenderer>::All()) {
        if (!r->CastShadows() || !r->Mesh() || r->Mesh()->Indices().empty()) continue;
        const auto& m = r->SharedMaterial();
        if (!m || m->Blend() != BlendMode::Opaque || m->Shader() == ShaderKind::Sky || m->Shader() == ShaderKind::Particle)
            continue;
        const Aabb bounds = r->WorldBounds();
        const glm::vec3 centreLs = glm::vec3(lightView * glm::vec4(bounds.Center(), 1.0f));
        const float reach = glm::length(bounds.Size()) * 0.5f;
        if (std::abs(centreLs.x - c.x) > radius + reach || std::abs(centreLs.y - c.y) > radius + reach) continue;
        const glm::mat4 mvp = lightViewProj * r->GetTransform().LocalToWorld();
        glUniformMatrix4fv(modelViewProj, 1, GL_FALSE, glm::value_ptr(mvp));
        GpuMesh& gpu = frame.resources.Mesh(*r->Mesh());
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r->Mesh()->Indices().size()), GL_UNSIGNED_INT, nullptr);
        ++frame.stats.drawCalls;
        ++frame.stats.shadowCasters;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);

    const bool soft = sun.Shadows() == LightShadows::Soft;
    target.SetSoft(soft);
    const glm::mat4 bias(0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 1.0f);
    LightingState& l = frame.lighting;
    l.shadowMap = target.DepthTexture();
    l.shadowMode = soft ? 2 : 1;
    l.shadowStrength = sun.ShadowStrength();
    l.shadowMatrix = bias * lightViewProj;
    l.shadowTexel = 1.0f / static_cast<float>(size);
    l.shadowNormalOffset = sun.ShadowNormalBias() * texelWorld;
}

}  // namespace engine::gl
