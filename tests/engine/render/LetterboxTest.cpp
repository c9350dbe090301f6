// A window of any shape: the play area keeps the widest shape allowed, centred, and the rest
// of the window is bars; a tall window is all play area.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppShell.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "support/HeadlessShell.h"

namespace {

using engine::Screen;

TEST(ScreenTest, ThePlayAreaIsTheWindowUpToTheWidestShapeAllowed) {
    engine::Runtime run;  // the run whose screen this is
    struct Row {
        int windowWidth, windowHeight;
        int width, height, offsetX;
    };
    const Row rows[] = {
        {720, 1280, 720, 1280, 0},      // the design shape
        {1920, 1080, 608, 1080, 656},   // 16:9
        {1024, 768, 432, 768, 296},     // 4:3
        {2520, 1080, 608, 1080, 956},   // 21:9
        {1080, 2340, 1080, 2340, 0},    // a tall phone: all of it
        {800, 1280, 720, 1280, 40},     // a little wider than designed
    };
    Screen::SetMaxAspect(720.0f / 1280.0f);
    for (const Row& r : rows) {
        Screen::SetWindowSize(r.windowWidth, r.windowHeight);
        EXPECT_EQ(Screen::Width(), r.width) << r.windowWidth << "x" << r.windowHeight;
        EXPECT_EQ(Screen::Height(), r.height) << r.windowWidth << "x" << r.windowHeight;
        EXPECT_EQ(Screen::OffsetX(), r.offsetX) << r.windowWidth << "x" << r.windowHeight;
        EXPECT_EQ(Screen::OffsetY(), 0);
        EXPECT_EQ(Screen::Letterboxed(), r.width != r.windowWidth);
    }
}

TEST(LetterboxTest, AWideWindowShowsThePlayAreaCentredBetweenDarkBars) {
    engine::Runtime rt;
    engine::AppShell shell(imagetest::LetterboxedOptions());
    if (!shell.Open(rt)) GTEST_SKIP() << shell.Error();
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClear::SolidColor);
    camera->SetBackgroundColor({1, 0, 0, 1});
    shell.RunFrame();
    const engine::Image frame = shell.GetRenderer()->CaptureFrame();
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 360);
    EXPECT_EQ(Screen::Width(), 203);
    const int left = Screen::OffsetX();
    auto red = [&](int x, int y) { return frame.At(x, y)[0] > 200 && frame.At(x, y)[1] < 40; };
    for (int y : {0, 180, 359}) {
        EXPECT_TRUE(red(left, y)) << y;
        EXPECT_TRUE(red(left + 202, y)) << y;
        EXPECT_FALSE(red(left - 1, y)) << y;
        EXPECT_FALSE(red(left + 203, y)) << y;
        EXPECT_LT(frame.At(5, y)[0] + frame.At(635, y)[0], 60) << "the bars are dark";
    }
    shell.Close();
}

}  // namespace
