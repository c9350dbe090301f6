#pragma once
// Something that can load level scenes by number and tell when one is loaded. It sits on the
// same object as the level sequencer.

#include "engine/core/Event.h"

class ILevelProvider {
public:
    virtual ~ILevelProvider() = default;
    /// How many level scenes exist.
    virtual int LevelsCount() const = 0;
    /// Starts loading level scene `number` and returns at once.
    virtual void LoadLevel(int number) = 0;
    /// Raised with the scene number once that scene is loaded.
    engine::Event<int> OnLevelLoaded;
};
