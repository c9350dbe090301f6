#include "engine/render/gl/SurfacePass.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderRegistry.h"

namespace engine::gl {

namespace {
// Alpha is ignored. Black emission would add nothing, so such a material gets the cheaper variant
// without the emission uniform.
bool HasEmission(const Material& m) {
    const glm::vec4 e = m.EmissionColor();
    return e.r != 0.0f || e.g != 0.0f || e.b != 0.0f;
}

// True when `item` can be drawn with its light worked out once on the CPU: a lit sheet of ground
// whose vertices share one normal, out of every shadow, seen only from its front (culled behind).
bool LightOnce(const SurfaceVariant& v, bool ground, const MeshRenderer& r, const Material& m) {
    return ground && v.lit && v.shadows == 0 && !v.emission && r.Mesh()->SharedNormal() && m.Cull() != CullMode::Off;
}

// What the lit programs work out per pixel, for a normal that is the same everywhere:
// ambient + sun x max(n.l, 0), in the same order of operations.
glm::vec3 LightOf(const glm::vec3& worldNormal, const LightingState& l) {
    const glm::vec3 n = glm::normalize(worldNormal);
    const float ndl = std::max(glm::dot(n, l.sunToLight), 0.0f);
    return l.ambient + l.sunColor * ndl;
}

// The mesh a batch draws for `r`: the base of a stretched copy (with the stretch in the placement,
// see BatchedPlacement), so that boxes of every size go in one batch; else its own.
const engine::Mesh& BatchedMesh(const MeshRenderer& r) {
    const auto& scaled = r.Mesh()->ScaledFrom();
    return scaled ? *scaled->base : *r.Mesh();
}

// Where a batch places the mesh of `r` (BatchedMesh).
glm::mat4 BatchedPlacement(const MeshRenderer& r) {
    const glm::mat4& model = r.GetTransform().LocalToWorld();
    const auto& scaled = r.Mesh()->ScaledFrom();
    return scaled ? glm::scale(model, scaled->scale) : model;
}

// One sub-mesh's triangles with the program and state already set, counted in the stats.
void DrawSubMesh(const engine::Mesh& mesh, std::size_t subMesh, FrameContext& frame) {
    GpuMesh& gpu = frame.resources.Mesh(mesh);
    const SubMesh& range = mesh.SubMeshes()[subMesh];
    glBindVertexArray(gpu.vao);
    // The last argument is a byte offset into the bound index buffer, not an index: indexStart 6
    // becomes 6 * 4 = 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(range.indexStart) * sizeof(std::uint32_t)));
    frame.Drew(static_cast<int>(range.indexCount / 3));
}
}  // namespace

// The default variant has index 0 and is also the one DrawExtraPasses draws with. Other variants
// are built when Use first asks for them, or by Warm.
bool SurfacePass::Initialize() { return programs.Get(SurfaceVariant{}) != nullptr; }

void SurfacePass::Collect(const ViewState& view, FrameContext& frame) {
    opaque.clear();
    transparent.clear();
    groundLowest = 3.0e38f;
    groundHighest = -3.0e38f;
    const LightingState& l = frame.lighting;
    const int shadows = l.shadowMap ? l.shadowMode : 0;
    std::uint32_t order = 0;
    for (MeshRenderer* r : RenderRegistry<MeshRenderer>::All()) {
        const auto& mesh = r->Mesh();
        if (!mesh || mesh->Indices().empty()) continue;
        if (!(view.cullingMask & (1u << (r->GetGameObject().Layer() & 31)))) continue;
        const Aabb bounds = r->WorldBounds();
        if (!view.MayContain(bounds)) continue;
        ++frame.stats.visibleRenderers;
        const bool ground = frame.ground.IsGround(bounds);
        // Objects sort by how far ahead their middle is; sheets of ground by how far the camera
        // is above them, so that the road is drawn before the grass under it.
        const float key = ground ? std::abs(view.position.y - bounds.max.y) : glm::dot(bounds.Center() - view.position, view.forward);
        // A surface out of every caster's reach would find itself fully lit in the map. The
        // ground is split by screen rectangles when drawn instead (DrawGround).
        const bool reached = shadows > 0 && r->ReceiveShadows() && (ground || frame.shadowReach.MayShadow(bounds));
        const auto& materials = r->SharedMaterials();
        const std::size_t subMeshes = mesh->SubMeshes().size();
        for (std::size_t s = 0; s < subMeshes; ++s) {
            // Sub-meshes past the last material slot use the last material, as artists expect.
            const Material* m = materials.empty() ? nullptr : materials[std::min(s, materials.size() - 1)].get();
            if (!m || m->Shader() == ShaderKind::Sky) continue;
            SurfaceVariant v;
            v.lit = m->Shader() == ShaderKind::Lit;
            v.shadows = v.lit && reached ? shadows : 0;
            v.fog = l.fogMode;
            v.emission = HasEmission(*m);
            v.texture = m->MainTexture() != nullptr;
            v.lightGiven = LightOnce(v, ground, *r, *m);
            const Item item{r, m, static_cast<std::uint32_t>(s), order++, key, ground, v};
            const bool isOpaque = m->Blend() == BlendMode::Opaque;
            if (isOpaque && ground && v.shadows > 0) {
                groundLowest = std::min(groundLowest, bounds.max.y);
                groundHighest = std::max(groundHighest, bounds.max.y);
            }
            (isOpaque ? opaque : transparent).push_back(item);
        }
    }
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.ground != b.ground) return b.ground;
        if (a.key != b.key) return a.key < b.key;
        return a.order < b.order;
    });
    std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.key != b.key) return a.key > b.key;
        return a.order < b.order;
    });
}

// Raising the serial makes the uniforms of every program stale at once, without visiting them.
// Programs start at serial 0 and the first view is 1, so a new program never passes for up to
// date. The current program is forgotten because other code may have bound its own since the last
// pass.
void SurfacePass::BeginView(const LightingState& l) {
    ++viewSerial;
    current = nullptr;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, l.shadowMap);
    // Unit 0 has to be the active one afterwards, since DrawItem binds the main texture without
    // choosing a unit.
    glActiveTexture(GL_TEXTURE0);
}

// Returns the variant's program bound and with this view's uniforms set, or nullptr when it does
// not compile. Call BeginView first, or values of the previous view may be kept.
SurfaceProgram* SurfacePass::Use(const SurfaceVariant& variant, const ViewState& view, const LightingState& l) {
    SurfaceProgram* p = programs.Get(variant);
    if (!p) return nullptr;
    // glUniform calls act on the bound program, so binding has to come before the uploads below.
    if (p != current) {
        p->program.Use();
        current = p;
    }
    // Uniform values stay in the program object when another one is bound, so returning to a
    // program within the same view needs no upload.
    if (p->viewSerial == viewSerial) return p;
    p->viewSerial = viewSerial;
    glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
    if (variant.lit) {
        glUniform3fv(p->sunToLight, 1, glm::value_ptr(l.sunToLight));
        glUniform3fv(p->sunColor, 1, glm::value_ptr(l.sunColor));
        glUniform3fv(p->ambient, 1, glm::value_ptr(l.ambient));
    }
    if (variant.lit && variant.shadows > 0) {
        glUniform3fv(p->shadowColor, 1, glm::value_ptr(l.shadowColor));
        glUniformMatrix4fv(p->shadowMatrix, 1, GL_FALSE, glm::value_ptr(l.shadowMatrix));
        glUniform1f(p->shadowStrength, l.shadowStrength);
        glUniform1f(p->shadowNormalOffset, l.shadowNormalOffset);
        glUniform1f(p->shadowTexel, l.shadowTexel);
    }
    if (variant.fog > 0) {
        glUniform3fv(p->cameraPos, 1, glm::value_ptr(view.position));
        glUniform3fv(p->fogColor, 1, glm::value_ptr(l.fogColor));
        glUniform3fv(p->fogParams, 1, glm::value_ptr(l.fogParams));
    }
    return p;
}

void SurfacePass::DrawItem(const Item& item, const ViewState& view, FrameContext& frame) {
    SurfaceProgram* p = Use(item.variant, view, frame.lighting);
    if (!p) return;
    MeshRenderer& r = *item.renderer;
    const engine::Mesh& mesh = *r.Mesh();
    const Material& m = *item.material;
    const glm::mat4& model = r.GetTransform().LocalToWorld();
    const glm::mat3 linear(model);
    // A mirrored placement (an odd number of negative scales) turns the winding around.
    glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
    const glm::mat3 normalMatrix = item.variant.lit ? glm::transpose(glm::inverse(linear)) : glm::mat3(1.0f);
    instance::SetConstant(model, normalMatrix, m.Color(), glm::vec3(m.EmissionColor()));
    if (item.variant.lightGiven) {
        glUniform3fv(p->light, 1, glm::value_ptr(LightOf(normalMatrix * *mesh.SharedNormal(), frame.lighting)));
        ++frame.stats.sheetsLitOnce;
    }
    if (item.variant.texture) {
        const glm::vec2 scale = m.TextureScale();
        const glm::vec2 offset = m.TextureOffset();
        glUniform4f(p->texST, scale.x, scale.y, offset.x, offset.y);
        glBindTexture(GL_TEXTURE_2D, frame.resources.Texture(*m.MainTexture()));
    }
    if (m.Cull() == CullMode::Off) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    DrawSubMesh(mesh, item.subMesh, frame);
}

void SurfacePass::DrawGround(const Item& item, const ViewState& view, FrameContext& frame) {
    const glm::ivec4 vp = view.viewport;
    if (vp.z <= 0 || vp.w <= 0) {
        DrawItem(item, view, frame);
        return;
    }
    // One set of rectangles serves every ground sheet of the view.
    if (!groundRectsReady) {
        frame.shadowReach.GroundRects(view.viewProj, groundLowest, groundHighest, vp.z, vp.w, groundRects);
        groundCovered = 0;  // counting overlaps twice: an upper bound
        for (const PixelRect& rect : groundRects) groundCovered += rect.Area();
        groundRectsReady = true;
    }
    // Where the shadows cover most of the view, one draw with the lookup is cheaper than several.
    if (static_cast<float>(groundCovered) > 0.8f * static_cast<float>(vp.z) * static_cast<float>(vp.w)) {
        DrawItem(item, view, frame);
        return;
    }
    Item unshadowed = item;
    unshadowed.variant.shadows = 0;
    unshadowed.variant.lightGiven = LightOnce(unshadowed.variant, true, *item.renderer, *item.material);
    if (!groundRects.empty()) {
        // After the first part, the pixels drawn hold the sheet's own depth (every variant places
        // vertices invariantly), so a strict depth test leaves them alone: where rectangles
        // overlap nothing is shaded twice, and the rest of the sheet goes without the lookup.
        glEnable(GL_SCISSOR_TEST);
        for (const PixelRect& rect : groundRects) {
            glScissor(vp.x + rect.x, vp.y + rect.y, rect.width, rect.height);
            DrawItem(item, view, frame);
            glDepthFunc(GL_LESS);
        }
        glDisable(GL_SCISSOR_TEST);
        DrawItem(unshadowed, view, frame);
        glDepthFunc(GL_LEQUAL);
        return;
    }
    DrawItem(unshadowed, view, frame);
}

void SurfacePass::PrepareBatches() {
    // Untextured opaque objects of one mesh, sub-mesh, program, culling and winding draw as one
    // batch, at the place of the nearest of them; their colours and emissions go per copy.
    const std::size_t count = opaque.size();
    mirrored.assign(count, 0);
    lead.assign(count, DrawnAlone);
    keyed.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const Item& item = opaque[i];
        if (item.ground || item.variant.texture) continue;
        mirrored[i] = glm::determinant(glm::mat3(item.renderer->GetTransform().LocalToWorld())) < 0.0f;
        keyed.push_back(static_cast<std::uint32_t>(i));
    }
    auto key = [&](std::uint32_t i) { return KeyOf(opaque[i], mirrored[i]); };
    std::sort(keyed.begin(), keyed.end(), [&](std::uint32_t a, std::uint32_t b) {
        const auto ka = key(a), kb = key(b);
        return ka != kb ? ka < kb : a < b;
    });
    runs.clear();
    stream.Clear();
    for (std::size_t first = 0; first < keyed.size();) {
        std::size_t end = first + 1;
        while (end < keyed.size() && key(keyed[end]) == key(keyed[first])) ++end;
        if (end - first > 1) {
            lead[keyed[first]] = static_cast<std::int32_t>(runs.size());
            Run run{0, static_cast<std::uint32_t>(end - first)};
            for (std::size_t k = first; k < end; ++k) {
                if (k > first) lead[keyed[k]] = DrawnInRun;
                const std::size_t record = AddRecord(opaque[keyed[k]]);
                if (k == first) run.firstRecord = static_cast<std::uint32_t>(record);
            }
            runs.push_back(run);
        }
        first = end;
    }
    stream.Upload();
}

SurfacePass::BatchKey SurfacePass::KeyOf(const Item& item, bool mirrored) {
    return std::make_tuple(reinterpret_cast<std::uintptr_t>(&BatchedMesh(*item.renderer)), item.subMesh, item.variant.Index(),
                           item.material->Cull() == CullMode::Off, mirrored, static_cast<int>(item.material->Blend()));
}

std::size_t SurfacePass::AddRecord(const Item& item) {
    const glm::mat4 model = BatchedPlacement(*item.renderer);
    const glm::mat3 normalMatrix = item.variant.lit ? glm::transpose(glm::inverse(glm::mat3(model))) : glm::mat3(1.0f);
    return stream.Add(model, normalMatrix, item.material->Color(), glm::vec3(item.material->EmissionColor()));
}

void SurfacePass::PrepareTransparentRuns() {
    // Neighbours in the back-to-front order that are copies of one surface draw as one batch:
    // a batch draws its copies in order, so nothing blends differently.
    const std::size_t count = transparent.size();
    mirrored.assign(count, 0);
    lead.assign(count, DrawnAlone);
    for (std::size_t i = 0; i < count; ++i)
        mirrored[i] = glm::determinant(glm::mat3(transparent[i].renderer->GetTransform().LocalToWorld())) < 0.0f;
    runs.clear();
    stream.Clear();
    for (std::size_t first = 0; first < count;) {
        std::size_t end = first + 1;
        if (!transparent[first].variant.texture) {
            const BatchKey key = KeyOf(transparent[first], mirrored[first]);
            while (end < count && KeyOf(transparent[end], mirrored[end]) == key) ++end;
        }
        if (end - first > 1) {
            lead[first] = static_cast<std::int32_t>(runs.size());
            Run run{static_cast<std::uint32_t>(AddRecord(transparent[first])), static_cast<std::uint32_t>(end - first)};
            for (std::size_t k = first + 1; k < end; ++k) {
                lead[k] = DrawnInRun;
                AddRecord(transparent[k]);
            }
            runs.push_back(run);
        }
        first = end;
    }
    stream.Upload();
}

void SurfacePass::DrawRun(const Item& item, const Run& run, const ViewState& view, FrameContext& frame) {
    if (!Use(item.variant, view, frame.lighting)) return;
    const engine::Mesh& mesh = BatchedMesh(*item.renderer);
    glFrontFace(glm::determinant(glm::mat3(item.renderer->GetTransform().LocalToWorld())) < 0.0f ? GL_CCW : GL_CW);
    if (item.material->Cull() == CullMode::Off) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    GpuMesh& gpu = frame.resources.Mesh(mesh);
    const SubMesh& range = mesh.SubMeshes()[item.subMesh];
    glBindVertexArray(gpu.vao);
    stream.Bind(run.firstRecord);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<std::uintptr_t>(range.indexStart) * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(run.copies));
    InstanceStream::Unbind();
    frame.Drew(static_cast<int>(range.indexCount / 3 * run.copies));
}

void SurfacePass::DrawFlat(const Item& item, FrameContext& frame) {
    MeshRenderer& r = *item.renderer;
    const engine::Mesh& mesh = *r.Mesh();
    const glm::mat4& model = r.GetTransform().LocalToWorld();
    glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW);
    instance::SetConstantModel(model);
    DrawSubMesh(mesh, item.subMesh, frame);
}

void SurfacePass::DrawOpaque(const ViewState& view, FrameContext& frame) {
    if (opaque.empty()) return;
    BeginView(frame.lighting);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    groundRectsReady = false;
    PrepareBatches();
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        const Item& item = opaque[i];
        if (lead[i] >= 0) DrawRun(item, runs[static_cast<std::size_t>(lead[i])], view, frame);
        else if (lead[i] == DrawnInRun) continue;
        else if (item.ground && item.variant.shadows > 0) DrawGround(item, view, frame);
        else DrawItem(item, view, frame);
    }
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void SurfacePass::DrawExtraPasses(const ViewState& view, FrameContext& frame) {
    if (!RenderPipeline::ExtraPassesEnabled()) return;
    SurfaceProgram* flat = nullptr;
    for (const ExtraPass& pass : RenderPipeline::Passes()) {
        if (!pass.active || !(pass.layerMask & view.cullingMask)) continue;
        if (!flat) {
            BeginView(frame.lighting);
            flat = Use(SurfaceVariant{}, view, frame.lighting);
            if (!flat) return;
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glEnable(GL_CULL_FACE);
        }
        glDepthFunc(pass.depthTest == PassDepthTest::Greater ? GL_GREATER
                    : pass.depthTest == PassDepthTest::Always ? GL_ALWAYS
                                                              : GL_LEQUAL);
        glVertexAttrib4fv(instance::Color, glm::value_ptr(pass.color));
        for (const Item& item : opaque)
            if (pass.layerMask & (1u << (item.renderer->GetGameObject().Layer() & 31))) DrawFlat(item, frame);
    }
    if (flat) {
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glFrontFace(GL_CW);
    }
}

void SurfacePass::DrawTransparent(const ViewState& view, FrameContext& frame) {
    if (transparent.empty()) return;
    BeginView(frame.lighting);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    PrepareTransparentRuns();
    for (std::size_t i = 0; i < transparent.size(); ++i) {
        if (lead[i] == DrawnInRun) continue;
        const Item& item = transparent[i];
        if (item.material->Blend() == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (lead[i] >= 0) DrawRun(item, runs[static_cast<std::size_t>(lead[i])], view, frame);
        else DrawItem(item, view, frame);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

bool SurfacePass::Warm(const LightingState& lighting, GLuint hardShadowMap, GLuint softShadowMap,
                       std::initializer_list<GLuint> textures, GLuint vao, GLsizei indexCount, unsigned fogs) {
    if (!programs.BuildAll()) return false;
    ViewState view;  // identity matrices: the triangle is in clip space
    BeginView(lighting);
    stream.Clear();
    for (int copy = 0; copy < 2; ++copy) stream.Add(glm::mat4(1.0f), glm::mat3(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), glm::vec3(0.0f));
    stream.Upload();
    glBindVertexArray(vao);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const glm::mat4 identity(1.0f);
    const glm::mat3 identity3(1.0f);
    // One variant drawn once per way of sampling its texture, and as a batch unless `alone`.
    auto draw = [&](const SurfaceVariant& v, bool alone) {
        if (v.fog > 0 && !(fogs & (1u << v.fog))) return true;  // a fog no look uses
        SurfaceProgram* p = Use(v, view, lighting);
        if (!p) return false;
        if (v.shadows > 0) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, v.shadows == 1 ? hardShadowMap : softShadowMap);
            glActiveTexture(GL_TEXTURE0);
        }
        instance::SetConstant(identity, identity3, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), glm::vec3(0.0f));
        if (v.texture) glUniform4f(p->texST, 1.0f, 1.0f, 0.0f, 0.0f);
        // The driver's translation also depends on how the texture is sampled.
        for (GLuint texture : textures) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
            if (!v.texture) break;
        }
        // Batches read the per-copy values from a buffer: the driver translates that layout apart.
        if (!v.texture && !alone) {
            stream.Bind(0);
            glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, 2);
            InstanceStream::Unbind();
        }
        return true;
    };
    // The states a surface is drawn in: opaque, transparent, additive.
    for (int state = 0; state < 3; ++state) {
        glDepthMask(state == 0 ? GL_TRUE : GL_FALSE);
        if (state == 0) glDisable(GL_BLEND);
        else glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, state == 2 ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        for (int i = 0; i < SurfaceVariant::Count; ++i) {
            const SurfaceVariant v = SurfaceVariant::FromIndex(i);
            if (!v.Valid()) continue;
            // The driver translates each program once per blend state. Of the see-through
            // surfaces only plain ones take shadows (glass, fading coins); added light never does.
            if (v.shadows > 0 && (state == 2 || (state == 1 && (v.texture || v.emission)))) continue;
            // The sheets lit once are opaque ground, never batched.
            if (v.lightGiven && state > 0) continue;
            if (!draw(v, v.lightGiven)) return false;
        }
    }
    // The depth test is part of the translation too. A ground sheet (lit, without emission,
    // never batched) has its parts after the first drawn with a strict test (DrawGround), first
    // when two shadows lie apart, which can be any moment of play.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDepthFunc(GL_LESS);
    for (int i = 0; i < SurfaceVariant::Count; ++i) {
        const SurfaceVariant v = SurfaceVariant::FromIndex(i);
        if (v.Valid() && v.lit && !v.emission && !draw(v, true)) return false;
    }
    // The extra passes: the flat program blended, without depth writes, under each of their tests.
    if (!Use(SurfaceVariant{}, view, lighting)) return false;
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (GLenum test : {GL_LEQUAL, GL_GREATER, GL_ALWAYS}) {
        glDepthFunc(test);
        instance::SetConstantModel(identity);
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    current = nullptr;
    return true;
}

}  // namespace engine::gl
