/*
 * Stands between the game controller and the level provider: a level start comes in through
 * LoadLevel, is mapped to a scene number and goes to the provider, whose loaded notice is relayed
 * by TriggerEvent. The provider is sought in Awake, before Start subscribes to level starts.
 */
#include "game/core/LevelsController.h"

#include <algorithm>
#include <limits>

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
    // The inner max keeps the upper bound at 0 or more when there are no scenes, since clamp needs
    // ordered bounds.
    levelOffset = std::clamp(levelOffset, 0, std::max(0, LevelsCount() - 1));
}

int LevelsController::LevelsCount() const { return levelProvider ? levelProvider->LevelsCount() : 0; }

void LevelsController::LoadLevel(int levelNumber) {
    OnLevelLoadingStart.Raise();
    if (levelProvider) levelProvider->LoadLevel(AdjustLevelNumber(levelNumber));
}

int LevelsController::AdjustLevelNumber(int levelNumber) const {
    // Worked in 64 bits: n - 1 - offset and the remainder cannot overflow there, whatever
    // level number a save or the QA console holds.
    const std::int64_t n = levelNumber;
    const std::int64_t count = LevelsCount();
    const std::int64_t offset = levelOffset;
    // With 10 scenes and an offset of 3, level 11 gives 7 % 7 + 4 = 4, level 17 gives 6 + 4 = 10
    // and level 18 is back at 4. With no offset, level 11 gives 10 % 10 + 1 = 1.
    const std::int64_t scene = n > count && offset > 0 ? Remainder64(n - 1 - offset, count - offset) + offset + 1
                                                       : Remainder64(n - 1, count) + 1;
    return static_cast<int>(std::clamp<std::int64_t>(scene, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Going through 64 bits makes the lowest int divided by -1 give 0 instead of overflowing.
int LevelsController::Remainder(int a, int b) { return static_cast<int>(Remainder64(a, b)); }

std::int64_t LevelsController::Remainder64(std::int64_t a, std::int64_t b) { return b == 0 ? a : a % b; }

void LevelsController::TriggerEvent(int sceneId) { OnLevelLoaded.Raise(sceneId); }
