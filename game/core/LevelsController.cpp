#include "game/core/LevelsController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameC.h"

void LevelsController::Awake() {
    MonoSingleton::Awake();
    if (!levelProvider) levelProvider = GetComponent<ILevelProvider>();
    if (!levelProvider) {
        // The controller's object is the context: the line then names where the provider is missing.
        engine::Log::Warning("Провайдер не выбран! Так это не работает", &GetGameObject());
        return;
    }
    levelProvider->OnLevelLoaded.Subscribe(this, &LevelsController::TriggerEvent);
}

void LevelsController::Start() {
    if (GameC* game = GameC::Instance()) game->OnLevelStartLoading.Subscribe(this, &LevelsController::LoadLevel);
}

void LevelsController::OnValidate() {
    if (!levelProvider) levelProvider = GetComponent<ILevelProvider>();
    levelOffset = std::clamp(levelOffset, 0, std::max(0, LevelsCount() - 1));
}

int LevelsController::LevelsCount() const { return levelProvider ? levelProvider->LevelsCount() : 0; }

void LevelsController::LoadLevel(int levelNumber) {
    OnLevelLoadingStart.Raise();
    if (levelProvider) levelProvider->LoadLevel(AdjustLevelNumber(levelNumber));
}

int LevelsController::AdjustLevelNumber(int levelNumber) const {
    const int count = LevelsCount();
    if (levelNumber > count && levelOffset > 0)
        return Remainder(levelNumber - 1 - levelOffset, count - levelOffset) + levelOffset + 1;
    return Remainder(levelNumber - 1, count) + 1;
}

void LevelsController::TriggerEvent(int sceneId) { OnLevelLoaded.Raise(sceneId); }
