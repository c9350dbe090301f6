/*
 * Forwards to the save system; without one, Data gives nullptr and Save does nothing.
 */
#include "game/core/SLS.h"

#include "game/core/SaveLoadSystem.h"

SaveLoadData* SLS::Data() {
    SaveLoadSystem* system = SaveLoadSystem::Instance();
    return system ? system->Data() : nullptr;
}

void SLS::Save() {
    if (SaveLoadSystem* system = SaveLoadSystem::Instance()) system->SaveData();
}
