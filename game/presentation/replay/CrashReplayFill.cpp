/*
 * Creates one object holding the recorder and the replay, each with its own copy of the same
 * tuning, so they agree on it.
 */
#include "game/presentation/replay/CrashReplayFill.h"

#include "engine/core/GameObject.h"
#include "game/presentation/replay/CrashRecorder.h"
#include "game/presentation/replay/CrashReplay.h"

void FillCrashReplay(const MainSceneScreens&, const MainSceneSettings& settings) {
    engine::GameObject* holder = engine::GameObject::Create("CrashReplay");
    holder->AddComponent<CrashRecorder>()->tuning = settings.replay;
    holder->AddComponent<CrashReplay>()->tuning = settings.replay;
}
