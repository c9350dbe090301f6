#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/OverlayRegistry.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SubmitPacing.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/render/gl/FrameContext.h"
#include "engine/render/gl/GpuResources.h"
#include "engine/render/gl/LabelPass.h"
#include "engine/render/gl/ParticlePass.h"
#include "engine/render/gl/PassTimer.h"
#include "engine/render/gl/PresentPass.h"
#include "engine/render/gl/RenderTargets.h"
#include "engine/render/gl/ShadowPass.h"
#include "engine/render/gl/SkyPass.h"
#include "engine/render/gl/SpriteBatch.h"
#include "engine/render/gl/SurfacePass.h"

namespace engine {

namespace {
Renderer* current = nullptr;
// Beside a play area narrower than the window: dark, so the eye stays on the play area.
constexpr struct { float r, g, b; } BarColor{0.05f, 0.06f, 0.09f};

bool LoadGl() {
    glewExperimental = GL_TRUE;
    const GLenum result = glewInit();
    // GLEW built for GLX reports "no GLX display" under EGL (the offscreen driver) after it
    // has loaded the core entry points; the entry points are what we need.
    if (result != GLEW_OK && result != GLEW_ERROR_NO_GLX_DISPLAY) {
        Log::Error(std::string("cannot load OpenGL: ") + reinterpret_cast<const char*>(glewGetErrorString(result)));
        return false;
    }
    if (!glGenVertexArrays || !glGenFramebuffers || !glGenerateMipmap) {
        Log::Error("the OpenGL context lacks version 3.3 entry points");
        return false;
    }
    while (glGetError() != GL_NO_ERROR) {
    }
    return true;
}

gl::LightingState SceneLighting() {
    gl::LightingState l;
    l.ambient = glm::vec3(RenderSettings::AmbientLight());
    l.shadowColor = glm::vec3(RenderSettings::SubtractiveShadowColor());
    if (Light* sun = Light::Sun()) {
        l.sunToLight = -glm::normalize(sun->GetTransform().Forward());
        l.sunColor = glm::vec3(sun->Color()) * sun->Intensity();
    }
    if (RenderSettings::Fog()) {
        switch (RenderSettings::FogMode()) {
            case FogMode::Linear: l.fogMode = 1; break;
            case FogMode::Exponential: l.fogMode = 2; break;
            case FogMode::ExponentialSquared: l.fogMode = 3; break;
        }
        l.fogColor = glm::vec3(RenderSettings::FogColor());
        l.fogParams = {RenderSettings::FogDensity(), RenderSettings::FogStartDistance(), RenderSettings::FogEndDistance()};
    }
    return l;
}
}  // namespace

struct Renderer::Impl {
    bool ready = false;
    bool finishEachFrame = false;
    RenderStats stats;
    std::unique_ptr<gl::GpuResources> resources;
    gl::SurfacePass surfaces;
    gl::ShadowPass shadows;
    gl::SkyPass sky;
    gl::SpriteBatch sprites;
    gl::ParticlePass particles;
    gl::LabelPass labels;
    gl::PresentPass present;
    gl::SceneTarget sceneTarget;
    gl::SceneTarget playAreaTarget;       // the whole frame while the window is wider than the play area
    GLuint screen = 0;                    // where this frame's finished picture goes: the window, or playAreaTarget
    gl::PassTimer timer;
    ShadowReach shadowReach;               // its list is kept from frame to frame too
    SubmitPacing pacing;
    std::vector<Camera*> cameras;          // kept from frame to frame, so that a frame allocates nothing
    std::vector<RenderOverlay*> overlays;
    bool freshTarget = false;  // nothing drawn since the frame's clear

    void DrawCamera(const Camera& camera, int targetWidth, int targetHeight, gl::FrameContext& frame);
    void DrawOverlays(int width, int height);
    void WarmSprites(const std::vector<std::shared_ptr<Font>>& fonts, std::initializer_list<GLuint> textures, unsigned fogs);
};

Renderer::Renderer() : impl(std::make_unique<Impl>()) {}

Renderer::~Renderer() {
    if (current == this) current = nullptr;
}

bool Renderer::Initialize() {
    if (impl->ready) return true;
    if (!LoadGl()) return false;
    impl->resources = std::make_unique<gl::GpuResources>();
    if (!impl->surfaces.Initialize() || !impl->shadows.Initialize() || !impl->sky.Initialize() ||
        !impl->sprites.Initialize() || !impl->present.Initialize()) {
        Log::Error("the renderer's shaders do not build on this GL driver");
        return false;
    }
    glFrontFace(GL_CW);  // the view mirrors z (see Camera::ViewMatrix), so outward faces wind clockwise
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    const GLubyte* driver = glGetString(GL_RENDERER);
    impl->pacing.SetInterval(SubmitPacing::IntervalFor(driver ? reinterpret_cast<const char*>(driver) : ""));
    impl->ready = true;
    current = this;
    return true;
}

void Renderer::Warm() { Warm({FogMode::Linear, FogMode::Exponential, FogMode::ExponentialSquared}); }

void Renderer::Warm(const std::vector<FogMode>& fogModes) {
    if (!impl->ready) return;
    unsigned fogs = 0;  // by the programs' fog index, as SceneLighting numbers them
    for (FogMode mode : fogModes)
        fogs |= 1u << (mode == FogMode::Linear ? 1 : mode == FogMode::Exponential ? 2 : 3);
    Impl& s = *impl;
    // The glyphs of the default fonts first: the labels' atlases are warmed below.
    std::vector<std::shared_ptr<Font>> fonts;
    for (const std::shared_ptr<Font>& font : {Font::Default(), Font::DefaultBold()})
        if (font && font->IsLoaded()) fonts.push_back(font);
    // One small triangle in clip space, with the vertex layout of every mesh.
    const float vertices[] = {-0.01f, -0.01f, 0.5f, 0, 1, 0, 0, 0,  //
                              0.01f,  -0.01f, 0.5f, 0, 1, 0, 1, 0,  //
                              0.0f,   0.01f,  0.5f, 0, 1, 0, 0, 1};
    const std::uint32_t indices[] = {0, 1, 2};
    GLuint vao = 0, vbo = 0, ebo = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
    glGenBuffers(1, &ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);

    const Light* sun = Light::Sun();
    s.shadows.Warm(vao, 3, sun ? sun->ShadowBias() : Light::DefaultShadowBias);
    // Material textures as the resources make them (repeating, filtered or by point: a clamped
    // one pays for its own translation on first use). Larger than one texel, so that building
    // their mipmaps warms that path of the driver too.
    const std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    auto filtered = std::make_shared<Texture>(4, 4, white);
    auto pointSampled = std::make_shared<Texture>(4, 4, white);
    filtered->SetFilter(TextureFilter::Bilinear);
    pointSampled->SetFilter(TextureFilter::Point);
    const GLuint filteredTexture = s.resources->Texture(*filtered);
    const GLuint pointTexture = s.resources->Texture(*pointSampled);
    // Into the scene target and the screen: the driver translates a program for the target it draws to.
    const int width = Screen::Width();
    const int height = Screen::Height();
    const bool target = s.sceneTarget.Ensure(std::max(1, width), std::max(1, height));
    for (int pass = 0; pass < (target ? 2 : 1); ++pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, pass == 0 ? 0 : s.sceneTarget.Framebuffer());
        glViewport(0, 0, std::max(1, width), std::max(1, height));
        if (!s.surfaces.Warm(SceneLighting(), s.shadows.WarmMap(false), s.shadows.WarmMap(true), {filteredTexture, pointTexture},
                             vao, 3, fogs))
            Log::Warning("a surface program variant does not build on this GL driver");
        s.WarmSprites(fonts, {filteredTexture, pointTexture}, fogs);
    }
    // The stretch of a scaled scene onto the screen, both filters.
    if (target) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, s.sceneTarget.Framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, std::max(1, width / 2), std::max(1, height / 2), 0, 0, std::max(1, width),
                          std::max(1, height), GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        for (float aberration : {0.0f, 0.5f})
            s.present.Draw(s.sceneTarget.ColorTexture(), s.sky.EmptyVertexArray(), std::max(1, width), std::max(1, height),
                           aberration);
    }
    // Nothing of the warm-up stays on screen.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Handed over without waiting: the rasteriser's threads fill the warm-up's pixels while this
    // thread goes on to build the first frames.
    glFlush();
    glDeleteBuffers(1, &ebo);
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

void Renderer::Impl::WarmSprites(const std::vector<std::shared_ptr<Font>>& fonts, std::initializer_list<GLuint> textures,
                                  unsigned fogs) {
    // The sky, particles and labels are drawn into the scene target only while an effect needs
    // the scene image (a crash's aberration), and particles often first show in play (a coin
    // burst): each program is translated here for every blend and kind of texture it meets.
    gl::FrameContext frame{SceneLighting(), *resources, stats, shadowReach, pacing};
    const gl::ViewState view;  // identity: the triangle is in clip space
    if (const std::shared_ptr<Material> skybox = RenderSettings::Skybox()) sky.Draw(view, *skybox, frame);
    const glm::vec4 white(1.0f);
    const std::vector<gl::SpriteVertex> triangle = {{{-0.01f, -0.01f, 0.5f}, {0, 0}, white},
                                                    {{0.01f, -0.01f, 0.5f}, {1, 0}, white},
                                                    {{0.0f, 0.01f, 0.5f}, {0, 1}, white}};
    // The sprite programs are built per fog mode: each fog a look uses, and none.
    gl::LightingState lighting = SceneLighting();
    for (int fog = 0; fog < 4; ++fog) {
        if (fog > 0 && !(fogs & (1u << fog))) continue;
        lighting.fogMode = fog;
        sprites.Begin(view, lighting);
        for (BlendMode blend : {BlendMode::Transparent, BlendMode::Additive}) {
            sprites.Draw(triangle, sprites.DotTexture(), blend, white, gl::SpriteBatch::TextureKind::Color, frame);
            for (GLuint texture : textures)
                sprites.Draw(triangle, texture, blend, white, gl::SpriteBatch::TextureKind::Color, frame);
        }
        for (const std::shared_ptr<Font>& font : fonts)
            sprites.Draw(triangle, labels.AtlasOf(*font), BlendMode::Transparent, white,
                         gl::SpriteBatch::TextureKind::DistanceField, frame);
        sprites.End();
    }
}

bool Renderer::IsReady() const { return impl->ready; }
Renderer* Renderer::Current() { return current; }
const RenderStats& Renderer::Stats() const { return impl->stats; }
void Renderer::SetFinishEachFrame(bool value) { impl->finishEachFrame = value; }
void Renderer::SetPassTiming(bool value) { impl->timer.SetEnabled(value); }
void Renderer::SetSubmitInterval(int draws) { impl->pacing.SetInterval(draws); }
int Renderer::SubmitInterval() const { return impl->pacing.Interval(); }

void Renderer::Impl::DrawCamera(const Camera& camera, int targetWidth, int targetHeight, gl::FrameContext& frame) {
    const glm::vec4 r = camera.Rect();
    const int x = static_cast<int>(std::lround(r.x * static_cast<float>(targetWidth)));
    const int y = static_cast<int>(std::lround(r.y * static_cast<float>(targetHeight)));
    const int w = std::max(1, static_cast<int>(std::lround(r.z * static_cast<float>(targetWidth))));
    const int h = std::max(1, static_cast<int>(std::lround(r.w * static_cast<float>(targetHeight))));
    glViewport(x, y, w, h);
    // A clear of the whole target is far cheaper than a scissored one on a software rasteriser,
    // and right after the frame's own clear a sky or depth clear has nothing left to do.
    const bool whole = x <= 0 && y <= 0 && x + w >= targetWidth && y + h >= targetHeight;
    const bool alreadyClear = whole && freshTarget;
    freshTarget = false;
    if (whole) glDisable(GL_SCISSOR_TEST);
    else glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    gl::ViewState view = gl::ViewState::Of(camera);
    view.viewport = {x, y, w, h};
    timer.Begin(RenderPassKind::Clear);
    switch (camera.ClearFlags()) {
        case CameraClear::Sky:
            if (!alreadyClear) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClear::SolidColor: {
            const glm::vec4 c = camera.BackgroundColor();
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        }
        case CameraClear::DepthOnly:
            if (!alreadyClear) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClear::Nothing: break;
    }
    glDisable(GL_SCISSOR_TEST);
    surfaces.Collect(view, frame);
    timer.Begin(RenderPassKind::Opaque);
    surfaces.DrawOpaque(view, frame);
    // The sky goes after the opaque surfaces, at the far plane, so it shades only what they left uncovered.
    timer.Begin(RenderPassKind::Sky);
    if (camera.ClearFlags() == CameraClear::Sky) sky.Draw(view, *RenderSettings::Skybox(), frame);
    timer.Begin(RenderPassKind::Extra);
    surfaces.DrawExtraPasses(view, frame);
    timer.Begin(RenderPassKind::Transparent);
    surfaces.DrawTransparent(view, frame);
    particles.Draw(view, sprites, frame);
    labels.Draw(view, sprites, frame);
    timer.End();
    ++frame.stats.cameras;
}

void Renderer::Impl::DrawOverlays(int width, int height) {
    const OverlayContext context{width, height};
    CollectOverlaysInDrawOrder(overlays);
    for (RenderOverlay* overlay : overlays) {
        // The state every overlay starts from.
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(0);
        glUseProgram(0);
        overlay->DrawOverlay(context);
    }
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

void Renderer::Render() {
    if (!impl->ready) return;
    Impl& s = *impl;
    const auto started = std::chrono::steady_clock::now();
    s.stats = RenderStats{};
    const int width = Screen::Width();
    const int height = Screen::Height();
    const float scale = RenderPipeline::RenderScale();
    const float aberration = PostProcessing::ChromaticAberration();
    const int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    // Drawing straight to the screen saves a full-screen copy when nothing needs the scene image.
    const bool offscreen = sceneWidth != width || sceneHeight != height || aberration > 0.0f;
    s.stats.sceneWidth = sceneWidth;
    s.stats.sceneHeight = sceneHeight;

    s.timer.BeginFrame();
    gl::FrameContext frame{SceneLighting(), *s.resources, s.stats, s.shadowReach, s.pacing};
    glFrontFace(GL_CW);
    Camera::CollectCameras(s.cameras);
    // The floor of the scene, for telling the ground apart from what stands on it.
    for (MeshRenderer* r : RenderRegistry<MeshRenderer>::All())
        if (r->Mesh() && !r->Mesh()->Indices().empty()) frame.ground.Add(r->WorldBounds());
    Light* sun = Light::Sun();
    Camera* main = Camera::Main();
    const LightShadows edges = sun ? std::min(sun->Shadows(), RenderPipeline::ShadowLimit()) : LightShadows::None;
    if (sun && main && edges != LightShadows::None && sun->ShadowStrength() > 0.0f) {
        s.timer.Begin(RenderPassKind::Shadow);
        s.shadows.Render(*sun, edges, *main, frame);
        s.timer.End();
    }

    // A window wider than the play area gets the frame centred between bars: the frame is made
    // at the play area's size and copied into the middle of the window at the end.
    const bool letterboxed = Screen::Letterboxed() && s.playAreaTarget.Ensure(width, height);
    s.screen = letterboxed ? s.playAreaTarget.Framebuffer() : 0;
    const bool useTarget = offscreen && s.sceneTarget.Ensure(sceneWidth, sceneHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, useTarget ? s.sceneTarget.Framebuffer() : s.screen);
    const int targetWidth = useTarget ? sceneWidth : width;
    const int targetHeight = useTarget ? sceneHeight : height;
    glViewport(0, 0, targetWidth, targetHeight);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // A first camera that covers the target with sky paints every pixel, so its colour needs no clear.
    const Camera* first = s.cameras.empty() ? nullptr : s.cameras.front();
    const glm::vec4 firstRect = first ? first->Rect() : glm::vec4(0.0f);
    const bool skyEverywhere = first && first->ClearFlags() == CameraClear::Sky && firstRect.x <= 0.0f &&
                               firstRect.y <= 0.0f && firstRect.x + firstRect.z >= 1.0f && firstRect.y + firstRect.w >= 1.0f;
    s.timer.Begin(RenderPassKind::Clear);
    glClear((skyEverywhere ? 0 : GL_COLOR_BUFFER_BIT) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    s.timer.End();
    s.freshTarget = true;
    for (Camera* camera : s.cameras) s.DrawCamera(*camera, targetWidth, targetHeight, frame);

    if (useTarget) {
        glBindFramebuffer(GL_FRAMEBUFFER, s.screen);
        s.timer.Begin(RenderPassKind::Present);
        // Where every scene pixel covers a whole square block of screen pixels, a nearest blit
        // shows it without blur or uneven pixels and runs no program; other scales need the
        // filtered stretch.
        const bool wholeBlocks = width % sceneWidth == 0 && height % sceneHeight == 0 && width / sceneWidth == height / sceneHeight;
        if (aberration <= 0.0f && wholeBlocks) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, s.sceneTarget.Framebuffer());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.screen);
            glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, s.screen);
        } else {
            s.present.Draw(s.sceneTarget.ColorTexture(), s.sky.EmptyVertexArray(), width, height, aberration);
        }
    }
    s.timer.Begin(RenderPassKind::Ui);
    s.DrawOverlays(width, height);
    if (letterboxed) {
        s.timer.Begin(RenderPassKind::Present);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::WindowWidth(), Screen::WindowHeight());
        glDisable(GL_SCISSOR_TEST);
        glClearColor(BarColor.r, BarColor.g, BarColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, s.playAreaTarget.Framebuffer());
        const int x = Screen::OffsetX();
        const int y = Screen::OffsetY();
        glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    s.timer.End();
    if (s.finishEachFrame) glFinish();
    if (s.timer.Enabled()) s.timer.Collect(s.stats.passes);
    s.stats.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

Image Renderer::CaptureFrame() const {
    Image image;
    if (!impl->ready) return image;
    image.width = Screen::WindowWidth();
    image.height = Screen::WindowHeight();
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(image.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * row],
                    &bottomUp[static_cast<std::size_t>(image.height - 1 - y) * row], row);
    // A screenshot is opaque whatever alpha the framebuffer kept.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine
