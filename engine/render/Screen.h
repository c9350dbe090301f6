#pragma once
// Size of the frame the player sees, in framebuffer pixels. The platform keeps it current
// (window resizes, headless size); everything that lays out or projects reads it here.
//
// The frame is the play area: the whole window, unless the window is wider than the widest
// shape the game allows (SetMaxAspect), in which case the play area is the tallest such shape
// centred in the window, with bars beside it. Everything but the renderer's last copy to the
// window and the window's own input works in play-area pixels.

namespace engine {

class Screen {
public:
    /// Play-area width in pixels (720 until the platform sets a size).
    static int Width();
    /// Play-area height in pixels (1280 until the platform sets a size).
    static int Height();
    /// Width divided by height.
    static float Aspect();
    /// Sets the play area and the window to one size (no bars); tests and fixed surfaces use it.
    static void SetSize(int width, int height);

    /// Sets the window's framebuffer size and fits the play area into it.
    static void SetWindowSize(int width, int height);
    /// The window's framebuffer size.
    static int WindowWidth();
    static int WindowHeight();
    /// The play area's bottom-left corner in the window's framebuffer.
    static int OffsetX();
    static int OffsetY();
    /// True when the play area is smaller than the window (bars are drawn around it).
    static bool Letterboxed();
    /// The widest play area allowed, width over height (0: any shape). Applies from the next SetWindowSize.
    static void SetMaxAspect(float aspect);

    /// The size the game is designed for (portrait).
    static constexpr int DesignWidth = 720;
    /// The size the game is designed for (portrait).
    static constexpr int DesignHeight = 1280;
};

}  // namespace engine
