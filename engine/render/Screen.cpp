/*
 * Holds the play-area and window sizes of the current run in one Size record and derives aspect,
 * offsets and bars from it on demand. Both setters write all four dimensions and keep each at
 * least 1, so Aspect() cannot divide by zero. SetMaxAspect() only stores the limit, so it must
 * come before the SetWindowSize() call it should shape.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RunState.h"

namespace engine {

namespace {
// Each run starts at the design size, with no aspect limit, until its platform sets them.
struct Size {
    int width = Screen::DesignWidth;
    int height = Screen::DesignHeight;
    int windowWidth = Screen::DesignWidth;
    int windowHeight = Screen::DesignHeight;
    float maxAspect = 0.0f;
};
Size& Run() { return RunLocal<Size>(); }
}  // namespace

int Screen::Width() { return Run().width; }
int Screen::Height() { return Run().height; }
float Screen::Aspect() { return static_cast<float>(Run().width) / static_cast<float>(Run().height); }
int Screen::WindowWidth() { return Run().windowWidth; }
int Screen::WindowHeight() { return Run().windowHeight; }
int Screen::OffsetX() { return (Run().windowWidth - Run().width) / 2; }
int Screen::OffsetY() { return (Run().windowHeight - Run().height) / 2; }
bool Screen::Letterboxed() { return Run().width != Run().windowWidth || Run().height != Run().windowHeight; }
void Screen::SetMaxAspect(float aspect) { Run().maxAspect = std::max(0.0f, aspect); }

void Screen::SetSize(int w, int h) {
    Size& s = Run();
    s.width = s.windowWidth = std::max(1, w);
    s.height = s.windowHeight = std::max(1, h);
}

void Screen::SetWindowSize(int w, int h) {
    Size& s = Run();
    s.windowWidth = s.width = std::max(1, w);
    s.windowHeight = s.height = std::max(1, h);
    // With a limit of 0.75, a 1600 x 1000 window gives a width of 750 and OffsetX() 425.
    if (s.maxAspect > 0.0f && static_cast<float>(s.width) > s.maxAspect * static_cast<float>(s.height))
        s.width = std::max(1, static_cast<int>(std::lround(s.maxAspect * static_cast<float>(s.height))));
}

}  // namespace engine
