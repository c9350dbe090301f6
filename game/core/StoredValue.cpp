/*
 * Lets value cells request saves without including the save system's header.
 */
#include "game/core/StoredValue.h"

#include "game/core/SaveLoadSystem.h"

void RequestStoredValueSave() {
    if (SaveLoadSystem* system = SaveLoadSystem::Instance()) system->Save();
}
