#pragma once
// A runtime with a headless app shell (offscreen surface, real GL through Mesa) for tests that
// look at pixels. Tests skip when no GL context can be made; on the build machine one can.

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppShell.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "support/HeadlessShell.h"

namespace rendertest {

using imagetest::Height;
using imagetest::Width;

class HeadlessGl : public ::testing::Test {
protected:
    void SetUp() override {
        headless = std::make_unique<imagetest::HeadlessShell>(rt);
        if (!headless->Opened()) GTEST_SKIP() << "no GL context: " << headless->Error();
        shell = &headless->Shell();
    }
    void TearDown() override { headless.reset(); }

    /// Runs `frames` frames of 1/60 s and returns the last one as drawn.
    engine::Image Frames(int frames = 1) {
        for (int i = 0; i < frames; ++i) shell->RunFrame();
        return LastFrame();
    }
    /// The frame drawn last (valid until the next frame).
    engine::Image LastFrame() { return shell->GetRenderer()->CaptureFrame(); }
    engine::Renderer& GetRenderer() { return *shell->GetRenderer(); }

    engine::Runtime rt;
    std::unique_ptr<imagetest::HeadlessShell> headless;
    engine::AppShell* shell = nullptr;
};

/// The colour of pixel (x, y), y counted from the top, as 0..255 channels.
inline glm::ivec3 PixelAt(const engine::Image& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2]};
}

}  // namespace rendertest
