#pragma once
// A road-like scene that exercises most of the renderer in one frame: sky, fog, sun with soft
// shadows, lit, textured, emissive and transparent surfaces, particles and a text label.

#include "engine/core/GameObject.h"

namespace rendertest {

/// Objects of the scene that tests change.
struct TestScene {
    engine::GameObject* camera = nullptr;
    engine::GameObject* sun = nullptr;
    engine::GameObject* redBox = nullptr;
    engine::GameObject* label = nullptr;
    engine::GameObject* sparks = nullptr;
};

/// Builds the scene in the active scene of the current runtime.
TestScene BuildTestScene();

}  // namespace rendertest
