#pragma once
// The writable side of Input: the input pump builds each frame's state here.

#include <bitset>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/Key.h"

namespace engine {

/// The input of one frame as Input reports it.
struct InputFrame {
    glm::vec2 pointerPosition{0.0f};
    glm::vec2 pointerDelta{0.0f};
    bool pointerDown = false;
    bool pointerHeld = false;
    bool pointerUp = false;
    std::bitset<KeyCount> keysHeld;
    std::bitset<KeyCount> keysDown;
    std::bitset<KeyCount> keysUp;
    float scroll = 0.0f;
    std::string typed;
};

/// The state Input reads (one per run: a new run starts with nothing pressed).
InputFrame& CurrentInputFrame();

}  // namespace engine
