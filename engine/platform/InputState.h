#pragma once
// The writable side of Input: the input pump builds each frame's state here.

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/Key.h"
#include "engine/platform/Pad.h"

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
    std::bitset<PadButtonCount> padHeld;
    std::bitset<PadButtonCount> padDown;
    std::bitset<PadButtonCount> padUp;
    std::array<float, PadAxisCount> padAxes{};
    bool focused = true;
    bool focusChanged = false;
    bool pointerFromKeys = false;  // the keys or a pad hold the pointer, not the mouse or a finger
    std::vector<const void*> typists;  // who takes typed keys now (Input::SetTyping)
};

/// The state Input reads (one per run: a new run starts with nothing pressed).
InputFrame& CurrentInputFrame();

}  // namespace engine
