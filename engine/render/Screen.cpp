#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/RunState.h"

namespace engine {

namespace {
// Each run starts at the design size until its platform sets one.
struct Size {
    int width = Screen::DesignWidth;
    int height = Screen::DesignHeight;
};
Size& Run() { return RunLocal<Size>(); }
}  // namespace

int Screen::Width() { return Run().width; }
int Screen::Height() { return Run().height; }
float Screen::Aspect() { return static_cast<float>(Run().width) / static_cast<float>(Run().height); }

void Screen::SetSize(int w, int h) {
    Run().width = std::max(1, w);
    Run().height = std::max(1, h);
}

}  // namespace engine
