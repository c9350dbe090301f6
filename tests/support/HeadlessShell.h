#pragma once
// A headless app shell (offscreen surface, real GL through Mesa) on a test's runtime (whose
// render settings start from the defaults). Tests that need it skip when no GL context can be
// made; on the build machine one can.

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/AppShell.h"

namespace imagetest {

/// Small frames keep the reference images small and the tests quick.
constexpr int Width = 360;
constexpr int Height = 640;

/// A headless shell of the small design shape in a landscape surface: the play area stands
/// between bars (360 x 640 design in 640 x 360).
inline engine::ShellOptions LetterboxedOptions() {
    engine::ShellOptions options;
    options.headless = true;
    options.width = Width;
    options.height = Height;
    options.windowWidth = Height;
    options.windowHeight = Width;
    return options;
}

class HeadlessShell {
public:
    /// Opens the shell on `rt`; check Opened() (and skip the test when it is false).
    explicit HeadlessShell(engine::Runtime& rt) {
        engine::ShellOptions options;
        options.headless = true;
        options.width = Width;
        options.height = Height;
        shell = std::make_unique<engine::AppShell>(options);
        opened = shell->Open(rt);
    }
    HeadlessShell(const HeadlessShell&) = delete;
    HeadlessShell& operator=(const HeadlessShell&) = delete;

    bool Opened() const { return opened; }
    std::string Error() const { return shell->Error(); }
    engine::AppShell& Shell() { return *shell; }

private:
    std::unique_ptr<engine::AppShell> shell;
    bool opened = false;
};

}  // namespace imagetest
