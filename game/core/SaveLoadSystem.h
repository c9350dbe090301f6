#pragma once
// Holds the player's save tree for the whole run and writes it to the preference store:
// at once when the level changes, otherwise at most once per cool-down when a stored value
// changes. The cool-down runs on scaled time, so slow motion stretches it.

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/core/SaveLoadData.h"

class SaveLoadSystem : public MonoSingleton<SaveLoadSystem> {
public:
    /// The preference key of the save document.
    static constexpr const char* DataKey = "Data";
    /// Where an unreadable document is kept, so that no player loses a save silently
    /// ("Data.damaged.1", ".2", ... when that key already holds another text).
    static constexpr const char* DamagedDataKey = "Data.damaged";

    /// Save cool-down in scaled seconds; 0 or less writes every change at once.
    float saveDelay = 0.0f;

    /// Registers, reads the stored document (or builds the defaults) and survives scene
    /// changes. A document that cannot be read, or a "Data" value that is not a text, gives
    /// the defaults; a document with values the game cannot use gives their defaults and keeps
    /// every other value. Either way its text is kept under DamagedDataKey and one line is logged.
    void Awake() override;
    /// Writes a change that is still waiting for the cool-down (the game is going away).
    void OnDisable() override;

    /// The save tree; the same object for the whole run (nullptr before the creation step).
    SaveLoadData* Data() const { return data.get(); }
    /// Throttled save: writes at once unless a cool-down runs, else once when it ends.
    void Save();
    /// Writes at once and restarts the cool-down.
    void SaveData();
    /// The same as SaveData().
    void ForceSave() { SaveData(); }

private:
    engine::Routine CooldownRoutine();
    void Write();
    void KeepDamaged(const std::string& text, const std::string& problem, bool restKept);

    float delay = 0.0f;     // scaled seconds left in the running cool-down; 0 when none runs
    bool needSave = false;  // a save was requested during the cool-down
    std::unique_ptr<SaveLoadData> data;
    engine::RoutineHandle cooldown;
};
