#pragma once
// The static front door to the save system that the rest of the game uses.

#include "game/core/SaveLoadData.h"

class SLS {
public:
    /// The save tree of the save system, or nullptr when there is no save system.
    static SaveLoadData* Data();
    /// Writes the save document at once.
    static void Save();
};
