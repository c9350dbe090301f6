#pragma once
// A runtime with a headless app shell (offscreen surface, real GL through Mesa) for tests that
// look at pixels. Tests skip when no GL context can be made; on the build machine one can.

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppShell.h"
#include "engine/render/Image.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace rendertest {

/// Small frames keep the reference images small and the tests quick.
constexpr int Width = 360;
constexpr int Height = 640;

class HeadlessGl : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RenderSettings::Reset();
        engine::RenderPipeline::Reset();
        engine::PostProcessing::Reset();
        engine::ShellOptions options;
        options.headless = true;
        options.width = Width;
        options.height = Height;
        shell = std::make_unique<engine::AppShell>(options);
        if (!shell->Open(rt)) GTEST_SKIP() << "no GL context: " << shell->Error();
    }
    void TearDown() override {
        shell.reset();
        engine::RenderSettings::Reset();
        engine::RenderPipeline::Reset();
        engine::PostProcessing::Reset();
    }

    /// Runs `frames` frames of 1/60 s and returns the last one as drawn.
    engine::Image Frames(int frames = 1) {
        for (int i = 0; i < frames; ++i) shell->RunFrame();
        return LastFrame();
    }
    /// The frame drawn last (valid until the next frame).
    engine::Image LastFrame() { return shell->GetRenderer()->CaptureFrame(); }
    engine::Renderer& GetRenderer() { return *shell->GetRenderer(); }

    engine::Runtime rt;
    std::unique_ptr<engine::AppShell> shell;
};

/// The colour of pixel (x, y), y counted from the top, as 0..255 channels.
inline glm::ivec3 PixelAt(const engine::Image& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2]};
}

}  // namespace rendertest
