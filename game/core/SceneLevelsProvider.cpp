#include "game/core/SceneLevelsProvider.h"

#include <algorithm>

#include "engine/core/Runtime.h"

int SceneLevelsProvider::LevelsCount() const {
    return std::max(0, static_cast<int>(engine::Runtime::Current().SceneCountInBuildList()) - 1);
}

void SceneLevelsProvider::LoadLevel(int number) { StartRoutine(LoadLevelRoutine(number)); }

engine::Routine SceneLevelsProvider::LoadLevelRoutine(int number) {
    engine::Runtime& runtime = engine::Runtime::Current();
    while (runtime.LoadedSceneCount() > 1) {
        engine::AsyncOperation unload = runtime.UnloadSceneAsync(runtime.GetSceneAt(1));
        // A scene that an earlier request is already unloading answers at once: wait for
        // that unload to take effect instead of spinning in this frame.
        if (unload.IsDone()) co_await engine::NextFrame();
        else co_await unload;
    }
    currentScene = number;
    co_await runtime.LoadSceneAsync(number, engine::LoadSceneMode::Additive);
    if (activateNewScene) runtime.SetActiveScene(runtime.GetSceneAt(1));
    co_await engine::NextFrame();
    OnLevelLoaded.Raise(currentScene);
}
