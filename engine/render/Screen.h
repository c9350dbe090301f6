#pragma once
// Size of the frame the player sees, in framebuffer pixels. The platform keeps it current
// (window resizes, headless size); everything that lays out or projects reads it here.

namespace engine {

class Screen {
public:
    /// Framebuffer width in pixels (720 until the platform sets a size).
    static int Width();
    /// Framebuffer height in pixels (1280 until the platform sets a size).
    static int Height();
    /// Width divided by height.
    static float Aspect();
    /// Sets the size; called by the platform when the window or offscreen surface changes.
    static void SetSize(int width, int height);

    /// The size the game is designed for (portrait).
    static constexpr int DesignWidth = 720;
    /// The size the game is designed for (portrait).
    static constexpr int DesignHeight = 1280;
};

}  // namespace engine
