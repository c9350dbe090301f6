#include "game/core/SaveLoadSystem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "game/core/SaveDocument.h"

void SaveLoadSystem::Awake() {
    MonoSingleton::Awake();
    const std::string text = engine::Prefs::GetString(DataKey, "");
    // While the document is read `data` is still empty, so the stored values' save
    // requests find nothing to write.
    std::unique_ptr<SaveLoadData> loaded;
    if (!text.empty()) {
        std::string problem;
        loaded = ReadSaveDocument(text, problem);
        if (!loaded) {
            engine::Prefs::SetString(DamagedDataKey, text);
            engine::Log::Warning("save: the stored document cannot be read (" + problem +
                                     "); starting from the defaults, the old text is kept under \"" +
                                     DamagedDataKey + "\"",
                                 &GetGameObject());
        }
    }
    data = loaded ? std::move(loaded) : std::make_unique<SaveLoadData>();
    engine::DontDestroyOnLoad(GetGameObject());
}

void SaveLoadSystem::OnDisable() {
    // Disabling stopped the cool-down routine; a change it was holding back is written now.
    delay = 0.0f;
    if (needSave) {
        Write();
        engine::Prefs::Save();
    }
}

void SaveLoadSystem::Save() {
    if (delay > 0.0f) {
        needSave = true;
        return;
    }
    SaveData();
}

void SaveLoadSystem::SaveData() {
    if (!data) return;
    Write();
    // One cool-down at a time: a write during a running one restarts it at saveDelay.
    StopRoutine(cooldown);
    delay = saveDelay;
    cooldown = StartRoutine(CooldownRoutine());
    // A host that cannot run routines cannot end a cool-down either: never hold writes back then.
    if (!cooldown.IsRunning()) delay = 0.0f;
}

void SaveLoadSystem::Write() {
    engine::Prefs::SetString(DataKey, WriteSaveDocument(*data));
    needSave = false;
}

engine::Routine SaveLoadSystem::CooldownRoutine() {
    while (delay > 0.0f) {
        co_await engine::NextFrame();
        delay -= engine::Time::DeltaTime();
    }
    delay = 0.0f;
    if (needSave) SaveData();
}
