/*
 * Drives the application shell through short runs and checks what comes out: frame deltas, the
 * frame count, pointer state and captured pixels. Each test fills in ShellOptions, opens a shell
 * on a runtime, and only then creates its objects and runs frames. Small components placed in the
 * scene act as probes, either recording what a frame saw or making one frame distinguishable from
 * the next. Input scripts and the screenshot pass through files in a test folder under the build
 * directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogConsole.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/Input.h"
#include "engine/platform/LogConsolePanel.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace {

using engine::AppShell;
using engine::ShellOptions;

// Notes each frame's time step and quits at a chosen frame.
struct FrameWatcher : engine::Component {
    void Update() override {
        deltas.push_back(engine::Time::DeltaTime());
        // The size is at least 1 after the push, so the default quitAt of -1 never matches and the
        // watcher only records.
        if (static_cast<long>(deltas.size()) == quitAt) engine::Application::Quit();
    }
    std::vector<float> deltas;
    long quitAt = -1;
};

// Paints the camera's background a different colour on every frame.
struct Blinker : engine::Component {
    void Update() override {
        static const glm::vec4 colors[] = {{0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}};
        // The post-increment makes the first Update blue, the second red and the third green,
        // after which the cycle repeats.
        GetComponent<engine::Camera>()->SetBackgroundColor(colors[frame++ % 3]);
    }
    int frame = 0;
};

std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::path(ROADWRECK_BINARY_DIR) / "test-platform" / name;
}

class AppShellTest : public ::testing::Test {
protected:
    // The fixture outlives the test body, so a shell declared in a test is destroyed before the
    // runtime it was opened on.
    engine::Runtime rt;
};

TEST_F(AppShellTest, WithoutRenderingItRunsTheFramesAtTheFixedStepAndMakesNoGl) {
    ShellOptions options;
    options.render = false;
    options.frames = 5;
    options.frameTime = 0.05;
    AppShell shell(options);
    ASSERT_TRUE(shell.Open(rt));
    EXPECT_EQ(shell.GetRenderer(), nullptr);
    auto* watcher = engine::GameObject::Create("w")->AddComponent<FrameWatcher>();
    EXPECT_EQ(shell.Run(), 0);
    // Checks the frame count and the step together: exactly five entries, each equal to 0.05f.
    EXPECT_EQ(watcher->deltas, std::vector<float>(5, 0.05f));
    EXPECT_FALSE(shell.RunFrame()) << "the run is over";
}

TEST_F(AppShellTest, AQuitRequestEndsTheRunAfterThatFrame) {
    ShellOptions options;
    options.render = false;
    AppShell shell(options);
    ASSERT_TRUE(shell.Open(rt));
    auto* watcher = engine::GameObject::Create("w")->AddComponent<FrameWatcher>();
    // The quit is requested inside the third Update, and that frame still counts, so FramesRun()
    // is 3 and not 2.
    watcher->quitAt = 3;
    shell.Run();
    EXPECT_EQ(shell.FramesRun(), 3);
}

TEST_F(AppShellTest, TheInputScriptOfTheOptionsPlays) {
    // An empty name leaves a trailing separator on the path, so parent_path() yields the test
    // folder itself.
    std::filesystem::create_directories(TempFile("").parent_path());
    std::ofstream(TempFile("tap.txt")) << "2 down 10 20\n3 up 10 20\n";
    ShellOptions options;
    options.render = false;
    options.inputScript = TempFile("tap.txt");
    AppShell shell(options);
    ASSERT_TRUE(shell.Open(rt));
    std::vector<bool> held;
    for (int i = 0; i < 3; ++i) {
        shell.RunFrame();
        held.push_back(engine::Input::PointerHeld());
    }
    // Script frames count from 1: nothing is held after frame 1, the press shows after frame 2 and
    // the release after frame 3.
    EXPECT_EQ(held, (std::vector<bool>{false, true, false}));

    std::ofstream(TempFile("bad.txt")) << "2 fly\n";
    // The failing shell gets its own runtime, declared before it so that it is also destroyed
    // after it.
    engine::Runtime other;
    options.inputScript = TempFile("bad.txt");
    AppShell broken(options);
    EXPECT_FALSE(broken.Open(other));
    EXPECT_NE(broken.Error().find("line 1: unknown action"), std::string::npos) << broken.Error();
}

TEST_F(AppShellTest, HeadlessScreenshotCapturesTheAskedFrame) {
    const auto file = TempFile("frame2.png");
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);
    ShellOptions options;
    options.headless = true;
    options.width = 96;
    options.height = 160;
    options.frames = 3;
    options.screenshot = file;
    options.screenshotFrame = 2;
    AppShell shell(options);
    // Where a headless shell cannot be opened, the test is skipped with the shell's error and does
    // not fail.
    if (!shell.Open(rt)) GTEST_SKIP() << shell.Error();
    engine::GameObject* cam = engine::GameObject::Create("cam");
    cam->AddComponent<engine::Camera>()->SetClearFlags(engine::CameraClear::SolidColor);
    cam->AddComponent<Blinker>();
    EXPECT_EQ(shell.Run(), 0);
    engine::Image image;
    ASSERT_TRUE(engine::ReadImage(file, image));
    EXPECT_EQ(image.width, 96);
    EXPECT_EQ(image.height, 160);
    // The centre pixel of the 96 by 160 image.
    const std::uint8_t* p = image.At(48, 80);
    EXPECT_EQ((glm::ivec3{p[0], p[1], p[2]}), (glm::ivec3{255, 0, 0})) << "the second frame is the red one";
}

TEST_F(AppShellTest, TheConsoleKeyOpensTheLogConsoleOverTheFrame) {
    ShellOptions options;
    options.headless = true;
    options.width = 360;
    options.height = 640;
    std::filesystem::create_directories(TempFile("").parent_path());
    std::ofstream(TempFile("console.txt")) << "2 key Backquote\n";
    options.inputScript = TempFile("console.txt");
    AppShell shell(options);
    if (!shell.Open(rt)) GTEST_SKIP() << shell.Error();
    engine::GameObject::Create("cam")->AddComponent<engine::Camera>()->SetClearFlags(engine::CameraClear::SolidColor);
    engine::LogConsole::AddEntry("Level", "started", "Analytics", engine::LogColor::Green);
    // The script presses the key on frame 2, so this first frame gives the picture without the
    // console to compare against.
    shell.RunFrame();
    const engine::Image closed = shell.GetRenderer()->CaptureFrame();
    shell.RunFrame();
    ASSERT_TRUE(shell.Console()->IsOpen());
    const engine::Image open = shell.GetRenderer()->CaptureFrame();
    int changedTop = 0, changedBottom = 0;
    // The split lies at row 640 * 45 / 100 = 288. Above it more than 72000 of the 103680 pixels
    // must differ in red or green; from row 288 down a single such difference fails the test.
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 360; ++x)
            if (closed.At(x, y)[0] != open.At(x, y)[0] || closed.At(x, y)[1] != open.At(x, y)[1])
                ++(y < 640 * 45 / 100 ? changedTop : changedBottom);
    EXPECT_GT(changedTop, 360 * 200) << "the panel covers the top of the screen";
    EXPECT_EQ(changedBottom, 0);
}

}  // namespace
