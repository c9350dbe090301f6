#include "engine/render/gl/ShadowPass.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/ShaderSources.h"

namespace engine::gl {

namespace {

// Casters this far behind the fitted region (toward the sun) still throw their shadows into it.
constexpr float CasterReach = 100.0f;

// The part of a view that may receive shadows, in light space.
struct Fit {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    float nearest = 0.0f;   // light-space z of the point nearest the sun
    float farthest = 0.0f;  // and of the one farthest from it
};

// The corners of the camera's view between its near plane and `farDistance`.
void ViewSliceCorners(const Camera& camera, float farDistance, glm::vec3 (&corners)[8]) {
    const float nearDistance = camera.NearClipPlane();
    const glm::mat4 inverse = glm::inverse(camera.ViewProjectionMatrix());
    const glm::vec3 eye = camera.GetTransform().Position();
    const glm::vec3 forward = camera.GetTransform().Forward();
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 p = inverse * glm::vec4((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 1.0f);
        glm::vec3 q = glm::vec3(p) / p.w;
        // Pull the corners to the wanted distances along their own rays.
        const float along = glm::dot(q - eye, forward);
        const float want = (i & 4) ? farDistance : nearDistance;
        if (!camera.Orthographic() && along > 1e-4f) q = eye + (q - eye) * (want / along);
        else if (camera.Orthographic()) q += forward * (want - along);
        corners[i] = q;
    }
}

// The light-space box of the view slice cut down to heights low..high: the corners inside
// that band and the points where the slice's edges cross its bounds (a convex solid cut by two
// planes has no other corners). False when the band is not in view.
bool FitToBand(const glm::vec3 (&corners)[8], float low, float high, const glm::mat4& lightView, Fit& fit) {
    glm::vec3 lo(3.0e38f), hi(-3.0e38f);
    bool any = false;
    auto add = [&](const glm::vec3& world) {
        const glm::vec3 p = glm::vec3(lightView * glm::vec4(world, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        any = true;
    };
    for (const glm::vec3& c : corners)
        if (c.y >= low && c.y <= high) add(c);
    for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            if (i & bit) continue;
            const glm::vec3 a = corners[i];
            const glm::vec3 b = corners[i | bit];
            if (a.y == b.y) continue;
            for (float level : {low, high}) {
                const float t = (level - a.y) / (b.y - a.y);
                if (t > 0.0f && t < 1.0f) add(a + (b - a) * t);
            }
        }
    }
    if (!any) return false;
    fit.min = glm::vec2(lo);
    fit.size = glm::vec2(hi - lo);
    fit.nearest = hi.z;
    fit.farthest = lo.z;
    return true;
}

// Pushes casters away from the sun by `bias`, so that lit faces do not shadow themselves.
void ApplyCasterOffset(float bias) { glPolygonOffset(1.1f * bias, 2.0f * bias); }

}  // namespace

ShadowPass::~ShadowPass() {
    for (GLuint& map : warmMaps)
        if (map) glDeleteTextures(1, &map);
}

bool ShadowPass::Initialize() {
    if (!program.Build("shadow depth", shaders::DepthVertex, shaders::DepthFragment)) return false;
    return true;
}

void ShadowPass::Render(const Light& sun, LightShadows edges, const Camera& camera, FrameContext& frame) {
    const int size = RenderSettings::ShadowResolution();
    const float farDistance = std::min(camera.FarClipPlane(), RenderSettings::ShadowDistance());
    const glm::vec3 lightDir = glm::normalize(sun.GetTransform().Forward());
    const bool fromAbove = lightDir.y < 0.0f;

    // The heights where something in view takes shadows.
    const ViewState view = ViewState::Of(camera);
    float low = 3.0e38f, high = -3.0e38f;
    for (MeshRenderer* r : RenderRegistry<MeshRenderer>::All()) {
        if (!r->ReceiveShadows() || !r->Mesh() || r->Mesh()->Indices().empty()) continue;
        if (!(view.cullingMask & (1u << (r->GetGameObject().Layer() & 31)))) continue;
        const auto& m = r->SharedMaterial();
        if (!m || m->Shader() != ShaderKind::Lit) continue;
        const Aabb bounds = r->WorldBounds();
        if (!view.MayContain(bounds)) continue;
        low = std::min(low, bounds.min.y);
        high = std::max(high, bounds.max.y);
    }
    if (low > high) return;

    glm::vec3 corners[8];
    ViewSliceCorners(camera, farDistance, corners);
    const glm::vec3 up = std::abs(lightDir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 lightView = glm::lookAt(glm::vec3(0.0f), lightDir, up);
    Fit fit;
    if (!FitToBand(corners, low, high, lightView, fit)) return;
    if (!target.Ensure(size)) return;

    // Whole steps of size and whole texels of position: while the camera only moves, the map's
    // texels stay put on the ground and shadow edges do not crawl.
    const float step = std::max(1.0f, RenderSettings::ShadowDistance() / 32.0f);
    const glm::vec2 extent = glm::max(glm::ceil(fit.size / step), glm::vec2(1.0f)) * step;
    const glm::vec2 texel = extent / static_cast<float>(size);
    const glm::vec2 centre = fit.min + fit.size * 0.5f;
    const glm::vec2 origin = glm::floor((centre - extent * 0.5f) / texel) * texel;
    // The view looks along -z: depth is -z, nearest the sun first.
    const glm::mat4 lightProj = glm::ortho(origin.x, origin.x + extent.x, origin.y, origin.y + extent.y,
                                           -fit.nearest - CasterReach, -fit.farthest);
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
    ApplyCasterOffset(sun.ShadowBias());
    program.Use();
    const float texelWorld = std::max(texel.x, texel.y);
    const float normalOffset = sun.ShadowNormalBias() * texelWorld;
    // The soft filter reads up to two texels from its point (three to be safe), and a receiver
    // looks its point up pushed off along its normal.
    frame.shadowReach.Reset(lightView, lightDir, 3.0f * texelWorld + normalOffset);
    frame.shadowReach.LimitToRegion(origin, origin + extent);
    casters.clear();
    for (MeshRenderer* r : RenderRegistry<MeshRenderer>::All()) {
        if (!r->CastShadows() || !r->Mesh() || r->Mesh()->Indices().empty()) continue;
        const auto& m = r->SharedMaterial();
        if (!m || m->Blend() != BlendMode::Opaque || m->Shader() == ShaderKind::Sky || m->Shader() == ShaderKind::Particle)
            continue;
        const Aabb bounds = r->WorldBounds();
        // Sheets on the ground have nothing under them to shadow.
        if (fromAbove && frame.ground.IsGround(bounds)) continue;
        const glm::vec3 centreLs = glm::vec3(lightView * glm::vec4(bounds.Center(), 1.0f));
        const float reach = glm::length(bounds.Size()) * 0.5f;
        if (centreLs.x + reach < origin.x || centreLs.x - reach > origin.x + extent.x || centreLs.y + reach < origin.y ||
            centreLs.y - reach > origin.y + extent.y || centreLs.z + reach < fit.farthest)
            continue;
        const auto& scaled = r->Mesh()->ScaledFrom();
        casters.push_back({scaled ? scaled->base.get() : r->Mesh().get(), r->Mesh().get(),
                           lightViewProj * r->GetTransform().LocalToWorld(), scaled ? scaled->scale : glm::vec3(1.0f)});
        ++frame.stats.shadowCasters;
        frame.shadowReach.AddCaster(bounds);
    }
    DrawCasters(frame);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);

    const bool soft = edges == LightShadows::Soft;
    target.SetSoft(soft);
    const glm::mat4 bias(0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 1.0f);
    LightingState& l = frame.lighting;
    l.shadowMap = target.DepthTexture();
    l.shadowMode = soft ? 2 : 1;
    l.shadowStrength = sun.ShadowStrength();
    l.shadowMatrix = bias * lightViewProj;
    l.shadowTexel = 1.0f / static_cast<float>(size);
    l.shadowNormalOffset = normalOffset;
    frame.stats.shadowMapSize = size;
}

void ShadowPass::DrawCasters(FrameContext& frame) {
    // Depth alone is kept, whatever the order: casters of one mesh go in one draw.
    std::sort(casters.begin(), casters.end(), [](const Caster& a, const Caster& b) { return std::less<const engine::Mesh*>{}(a.mesh, b.mesh); });
    stream.Clear();
    for (const Caster& c : casters)
        stream.Add(glm::scale(c.modelViewProj, c.scale), glm::mat3(0.0f), glm::vec4(0.0f), glm::vec3(0.0f));
    stream.Upload();
    for (std::size_t first = 0; first < casters.size();) {
        std::size_t end = first + 1;
        while (end < casters.size() && casters[end].mesh == casters[first].mesh) ++end;
        // A caster alone draws its own mesh, as it is.
        const bool alone = end - first == 1;
        const engine::Mesh& mesh = alone ? *casters[first].own : *casters[first].mesh;
        GpuMesh& gpu = frame.resources.Mesh(mesh);
        glBindVertexArray(gpu.vao);
        const auto indexCount = static_cast<GLsizei>(mesh.Indices().size());
        if (alone) {
            instance::SetConstantModel(casters[first].modelViewProj);
            glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        } else {
            stream.Bind(first);
            glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - first));
            InstanceStream::Unbind();
        }
        frame.Drew();
        first = end;
    }
    glBindVertexArray(0);
}

void ShadowPass::Warm(GLuint vao, GLsizei indexCount, float bias) {
    for (int soft = 0; soft < 2; ++soft) {
        if (warmMaps[soft]) continue;
        glGenTextures(1, &warmMaps[soft]);
        glBindTexture(GL_TEXTURE_2D, warmMaps[soft]);
        ConfigureShadowTexture(4, soft == 1);
    }
    ShadowTarget probe;
    if (!probe.Ensure(4)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, probe.Framebuffer());
    glViewport(0, 0, 4, 4);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    ApplyCasterOffset(bias);  // the driver translates the draw for its offset too
    program.Use();
    const glm::mat4 identity(1.0f);
    instance::SetConstantModel(identity);
    glBindVertexArray(vao);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    // Batched casters read their placements from a buffer: the driver translates that layout apart.
    stream.Clear();
    stream.Add(identity, glm::mat3(0.0f), glm::vec4(0.0f), glm::vec3(0.0f));
    stream.Add(identity, glm::mat3(0.0f), glm::vec4(0.0f), glm::vec3(0.0f));
    stream.Upload();
    stream.Bind(0);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, 2);
    InstanceStream::Unbind();
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::gl
