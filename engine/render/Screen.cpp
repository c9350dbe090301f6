#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int width = Screen::DesignWidth;
int height = Screen::DesignHeight;
int windowWidth = Screen::DesignWidth;
int windowHeight = Screen::DesignHeight;
float maxAspect = 0.0f;
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
float Screen::Aspect() { return static_cast<float>(width) / static_cast<float>(height); }
int Screen::WindowWidth() { return windowWidth; }
int Screen::WindowHeight() { return windowHeight; }
int Screen::OffsetX() { return (windowWidth - width) / 2; }
int Screen::OffsetY() { return (windowHeight - height) / 2; }
bool Screen::Letterboxed() { return width != windowWidth || height != windowHeight; }
void Screen::SetMaxAspect(float aspect) { maxAspect = std::max(0.0f, aspect); }

void Screen::SetSize(int w, int h) {
    width = windowWidth = std::max(1, w);
    height = windowHeight = std::max(1, h);
}

void Screen::SetWindowSize(int w, int h) {
    windowWidth = width = std::max(1, w);
    windowHeight = height = std::max(1, h);
    if (maxAspect > 0.0f && static_cast<float>(width) > maxAspect * static_cast<float>(height))
        width = std::max(1, static_cast<int>(std::lround(maxAspect * static_cast<float>(height))));
}

}  // namespace engine
