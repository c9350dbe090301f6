#include "engine/render/gl/SurfacePass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/gl/ShaderSources.h"

namespace engine::gl {

SurfacePass::~SurfacePass() {
    if (whiteTexture) glDeleteTextures(1, &whiteTexture);
}

bool SurfacePass::Initialize() {
    if (!program.Build("surface", shaders::SurfaceVertex, shaders::SurfaceFragment)) return false;
    const GlProgram& p = program;
    loc = {p.Location("uModel"),        p.Location("uNormalMatrix"),   p.Location("uViewProj"),
           p.Location("uTexST"),        p.Location("uColor"),          p.Location("uEmission"),
           p.Location("uMainTex"),      p.Location("uLit"),            p.Location("uSunToLight"),
           p.Location("uSunColor"),     p.Location("uAmbient"),        p.Location("uShadowColor"),
           p.Location("uShadowMode"),   p.Location("uShadowMap"),      p.Location("uShadowMatrix"),
           p.Location("uShadowStrength"), p.Location("uShadowNormalOffset"), p.Location("uShadowTexel"),
           p.Location("uFogMode"),      p.Location("uFogColor"),       p.Location("uFogParams"),
           p.Location("uCameraPos")};
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

void SurfacePass::Collect(const ViewState& view, FrameContext& frame) {
    opaque.clear();
    transparent.clear();
    for (MeshRenderer* r : RenderRegistry<MeshRenderer>::All()) {
        const auto& mesh = r->Mesh();
        if (!mesh || mesh->Indices().empty()) continue;
        if (!(view.cullingMask & (1u << (r->GetGameObject().Layer() & 31)))) continue;
        const Aabb bounds = r->WorldBounds();
        if (!view.MayContain(bounds)) continue;
        ++frame.stats.visibleRenderers;
        const float distance = glm::dot(bounds.Center() - view.position, view.forward);
        const auto& materials = r->SharedMaterials();
        const std::size_t subMeshes = mesh->SubMeshes().size();
        for (std::size_t s = 0; s < subMeshes; ++s) {
            // Sub-meshes past the last material slot use the last material, as artists expect.
            const Material* m = materials.empty() ? nullptr : materials[std::min(s, materials.size() - 1)].get();
            if (!m || m->Shader() == ShaderKind::Sky) continue;
            Item item{r, m, s, distance};
            (m->Blend() == BlendMode::Opaque ? opaque : transparent).push_back(item);
        }
    }
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

void SurfacePass::BeginView(const ViewState& view, const LightingState& l, bool fog) {
    program.Use();
    glUniformMatrix4fv(loc.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
    glUniform3fv(loc.cameraPos, 1, glm::value_ptr(view.position));
    glUniform3fv(loc.sunToLight, 1, glm::value_ptr(l.sunToLight));
    glUniform3fv(loc.sunColor, 1, glm::value_ptr(l.sunColor));
    glUniform3fv(loc.ambient, 1, glm::value_ptr(l.ambient));
    glUniform3fv(loc.shadowColor, 1, glm::value_ptr(l.shadowColor));
    glUniformMatrix4fv(loc.shadowMatrix, 1, GL_FALSE, glm::value_ptr(l.shadowMatrix));
    glUniform1f(loc.shadowStrength, l.shadowStrength);
    glUniform1f(loc.shadowNormalOffset, l.shadowNormalOffset);
    glUniform1f(loc.shadowTexel, l.shadowTexel);
    glUniform1i(loc.fogMode, fog ? l.fogMode : 0);
    glUniform3fv(loc.fogColor, 1, glm::value_ptr(l.fogColor));
    glUniform3fv(loc.fogParams, 1, glm::value_ptr(l.fogParams));
    glUniform1i(loc.mainTex, 0);
    glUniform1i(loc.shadowMap, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, l.shadowMap);
    glActiveTexture(GL_TEXTURE0);
    shadowMode = l.shadowMap ? l.shadowMode : 0;
    glUniform1i(loc.shadowMode, shadowMode);
}

void SurfacePass::DrawItem(const Item& item, FrameContext& frame, bool flat) {
    MeshRenderer& r = *item.renderer;
    const engine::Mesh& mesh = *r.Mesh();
    const Material& m = *item.material;
    const glm::mat4& model = r.GetTransform().LocalToWorld();
    const glm::mat3 linear(model);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    // A mirrored placement (an odd number of negative scales) turns the winding around.
    glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
    glUniformMatrix4fv(loc.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(loc.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    if (!flat) {
        const glm::vec2 scale = m.TextureScale();
        const glm::vec2 offset = m.TextureOffset();
        glUniform4f(loc.texST, scale.x, scale.y, offset.x, offset.y);
        glUniform4fv(loc.color, 1, glm::value_ptr(m.Color()));
        glUniform3fv(loc.emission, 1, glm::value_ptr(glm::vec3(m.EmissionColor())));
        glUniform1i(loc.lit, m.Shader() == ShaderKind::Lit ? 1 : 0);
        glUniform1i(loc.shadowMode, r.ReceiveShadows() ? shadowMode : 0);
        const auto& texture = m.MainTexture();
        glBindTexture(GL_TEXTURE_2D, texture ? frame.resources.Texture(*texture) : whiteTexture);
        if (m.Cull() == CullMode::Off) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
    }
    GpuMesh& gpu = frame.resources.Mesh(mesh);
    const SubMesh& range = mesh.SubMeshes()[item.subMesh];
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(range.indexStart) * sizeof(std::uint32_t)));
    ++frame.stats.drawCalls;
    frame.stats.triangles += static_cast<int>(range.indexCount / 3);
}

void SurfacePass::DrawOpaque(const ViewState& view, FrameContext& frame) {
    if (opaque.empty()) return;
    BeginView(view, frame.lighting, true);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const Item& item : opaque) DrawItem(item, frame, false);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void SurfacePass::DrawExtraPasses(const ViewState& view, FrameContext& frame) {
    bool begun = false;
    for (const ExtraPass& pass : RenderPipeline::Passes()) {
        if (!pass.active || !(pass.layerMask & view.cullingMask)) continue;
        if (!begun) {
            BeginView(view, frame.lighting, false);
            glUniform1i(loc.lit, 0);
            glUniform1i(loc.shadowMode, 0);
            glUniform3f(loc.emission, 0.0f, 0.0f, 0.0f);
            glUniform4f(loc.texST, 1.0f, 1.0f, 0.0f, 0.0f);
            glBindTexture(GL_TEXTURE_2D, whiteTexture);
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glEnable(GL_CULL_FACE);
            begun = true;
        }
        glDepthFunc(pass.depthTest == PassDepthTest::Greater ? GL_GREATER
                    : pass.depthTest == PassDepthTest::Always ? GL_ALWAYS
                                                              : GL_LEQUAL);
        glUniform4fv(loc.color, 1, glm::value_ptr(pass.color));
        for (const Item& item : opaque)
            if (pass.layerMask & (1u << (item.renderer->GetGameObject().Layer() & 31))) DrawItem(item, frame, true);
    }
    if (begun) {
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glFrontFace(GL_CW);
    }
}

void SurfacePass::DrawTransparent(const ViewState& view, FrameContext& frame) {
    if (transparent.empty()) return;
    BeginView(view, frame.lighting, true);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const Item& item : transparent) {
        if (item.material->Blend() == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        DrawItem(item, frame, false);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

}  // namespace engine::gl
