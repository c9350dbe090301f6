#include "game/core/SaveLoadSystem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "game/core/SaveDocument.h"

void SaveLoadSystem::Awake() {
    MonoSingleton::Awake();
    // While the document is read `data` is still empty, so the stored values' save
    // requests find nothing to write.
    std::unique_ptr<SaveLoadData> loaded;
    if (engine::Prefs::HasKey(DataKey)) {
        std::string problem;
        std::string text;
        if (engine::Prefs::HasString(DataKey)) {
            text = engine::Prefs::GetString(DataKey);
            if (!text.empty()) loaded = ReadSaveDocument(text, problem);
        } else {
            text = engine::Prefs::GetJson(DataKey);
            problem = "the document: expected a text, not JSON " + engine::Printable(text, 40);
        }
        // A document with a bad value keeps every good one; the whole text is kept either way.
        if (!problem.empty()) KeepDamaged(text, problem, loaded != nullptr);
    }
    data = loaded ? std::move(loaded) : std::make_unique<SaveLoadData>();
    engine::DontDestroyOnLoad(GetGameObject());
}

void SaveLoadSystem::KeepDamaged(const std::string& text, const std::string& problem, bool restKept) {
    std::string where = restKept ? "; that takes its default, every other value is kept" : "; starting from the defaults";
    if (engine::Prefs::CanSave()) {
        // Under the first free name, so that an older damaged text is never replaced.
        std::string key = DamagedDataKey;
        bool kept = false;
        for (int n = 1; engine::Prefs::HasKey(key); ++n) {
            if (engine::Prefs::GetString(key) == text) {
                kept = true;
                break;
            }
            key = std::string(DamagedDataKey) + "." + std::to_string(n);
        }
        if (!kept) engine::Prefs::SetString(key, text);
        where += ", the old text is kept under \"" + key + "\"";
    } else {
        where += " for this run, the stored text is left as it is";
    }
    const std::string what = restKept ? "save: the stored document has a value the game cannot use ("
                                      : "save: the stored document cannot be read (";
    engine::Log::Warning(what + problem + ")" + where, &GetGameObject());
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
