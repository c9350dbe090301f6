/*
 * Holds one frame size for the whole process, clamped to 1 pixel or more so that Aspect() never
 * divides by zero.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int width = Screen::DesignWidth;
int height = Screen::DesignHeight;
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
float Screen::Aspect() { return static_cast<float>(width) / static_cast<float>(height); }

void Screen::SetSize(int w, int h) {
    width = std::max(1, w);
    height = std::max(1, h);
}

}  // namespace engine
