#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/OverlayRegistry.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/FrameContext.h"
#include "engine/render/gl/GpuResources.h"
#include "engine/render/gl/LabelPass.h"
#include "engine/render/gl/ParticlePass.h"
#include "engine/render/gl/PresentPass.h"
#include "engine/render/gl/RenderTargets.h"
#include "engine/render/gl/ShadowPass.h"
#include "engine/render/gl/SkyPass.h"
#include "engine/render/gl/SpriteBatch.h"
#include "engine/render/gl/SurfacePass.h"

namespace engine {

namespace {
Renderer* current = nullptr;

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

    void DrawCamera(const Camera& camera, int targetWidth, int targetHeight, gl::FrameContext& frame);
    void DrawOverlays(int width, int height);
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
    impl->ready = true;
    current = this;
    return true;
}

bool Renderer::IsReady() const { return impl->ready; }
Renderer* Renderer::Current() { return current; }
const RenderStats& Renderer::Stats() const { return impl->stats; }
void Renderer::SetFinishEachFrame(bool value) { impl->finishEachFrame = value; }

void Renderer::Impl::DrawCamera(const Camera& camera, int targetWidth, int targetHeight, gl::FrameContext& frame) {
    const glm::vec4 r = camera.Rect();
    const int x = static_cast<int>(std::lround(r.x * static_cast<float>(targetWidth)));
    const int y = static_cast<int>(std::lround(r.y * static_cast<float>(targetHeight)));
    const int w = std::max(1, static_cast<int>(std::lround(r.z * static_cast<float>(targetWidth))));
    const int h = std::max(1, static_cast<int>(std::lround(r.w * static_cast<float>(targetHeight))));
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    const gl::ViewState view = gl::ViewState::Of(camera);
    switch (camera.ClearFlags()) {
        case CameraClear::Sky: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
        case CameraClear::SolidColor: {
            const glm::vec4 c = camera.BackgroundColor();
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        }
        case CameraClear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
        case CameraClear::Nothing: break;
    }
    glDisable(GL_SCISSOR_TEST);
    surfaces.Collect(view, frame);
    surfaces.DrawOpaque(view, frame);
    // The sky goes after the opaque surfaces, at the far plane, so it shades only what they left uncovered.
    if (camera.ClearFlags() == CameraClear::Sky) sky.Draw(view, *RenderSettings::Skybox(), frame);
    surfaces.DrawExtraPasses(view, frame);
    surfaces.DrawTransparent(view, frame);
    particles.Draw(view, sprites, frame);
    labels.Draw(view, sprites, frame);
    ++frame.stats.cameras;
}

void Renderer::Impl::DrawOverlays(int width, int height) {
    const OverlayContext context{width, height};
    for (RenderOverlay* overlay : OverlaysInDrawOrder()) {
        // The state every overlay starts from.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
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

    gl::FrameContext frame{SceneLighting(), *s.resources, s.stats};
    glFrontFace(GL_CW);
    const std::vector<Camera*> cameras = Camera::AllCameras();
    Light* sun = Light::Sun();
    Camera* main = Camera::Main();
    if (sun && main && sun->Shadows() != LightShadows::None && sun->ShadowStrength() > 0.0f)
        s.shadows.Render(*sun, *main, frame);

    const bool useTarget = offscreen && s.sceneTarget.Ensure(sceneWidth, sceneHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, useTarget ? s.sceneTarget.Framebuffer() : 0);
    const int targetWidth = useTarget ? sceneWidth : width;
    const int targetHeight = useTarget ? sceneHeight : height;
    glViewport(0, 0, targetWidth, targetHeight);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (Camera* camera : cameras) s.DrawCamera(*camera, targetWidth, targetHeight, frame);

    if (useTarget) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        s.present.Draw(s.sceneTarget.ColorTexture(), s.sky.EmptyVertexArray(), width, height, aberration);
    }
    s.DrawOverlays(width, height);
    if (s.finishEachFrame) glFinish();
    s.stats.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

Image Renderer::CaptureFrame() const {
    Image image;
    if (!impl->ready) return image;
    image.width = Screen::Width();
    image.height = Screen::Height();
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
