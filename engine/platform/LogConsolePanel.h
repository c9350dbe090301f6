#pragma once
// The in-game log console: a developer panel over the game (overlay order 100) listing
// LogConsole::Entries() with their key, value, category and colour. Backquote or F1 opens and
// closes it. Drawn with Dear ImGui, fed from Input; ImGui starts on the first opening.

#include <memory>
#include <string>

#include "engine/render/Overlay.h"

namespace engine {

class LogConsolePanel : public RenderOverlay {
public:
    /// A closed panel (ImGui starts at the first opening).
    LogConsolePanel();
    /// Needs the GL context that drew the panel to still be current.
    ~LogConsolePanel() override;
    LogConsolePanel(const LogConsolePanel&) = delete;
    LogConsolePanel& operator=(const LogConsolePanel&) = delete;

    /// True while the panel shows.
    bool IsOpen() const { return open; }
    void SetOpen(bool value) { open = value; }
    /// Only entries whose key, value or category contain this text are listed.
    const std::string& Filter() const { return filter; }
    void SetFilter(std::string value) { filter = std::move(value); }

    /// Over the UI canvas (0).
    int OverlayOrder() const override { return 100; }
    /// Toggles on the console keys, then draws the panel when open.
    void DrawOverlay(const OverlayContext& context) override;

private:
    struct Gui;
    std::unique_ptr<Gui> gui;
    bool open = false;
    std::string filter;
};

}  // namespace engine
