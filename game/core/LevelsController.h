#pragma once
// Turns the player's ever-growing level number into a level scene number, wrapping past the
// last level scene back to a restart point, and hands the load to the level provider on its
// own object.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/ILevelProvider.h"
#include "game/core/MonoSingleton.h"

class LevelsController : public MonoSingleton<LevelsController> {
public:
    /// Leading levels played only once: after the last level scene, play goes on at scene
    /// levelOffset + 1.
    int levelOffset = 0;
    /// The provider on the same object (found on creation when not set).
    engine::Ref<ILevelProvider> levelProvider;

    /// Raised at the start of every LoadLevel.
    engine::Event<> OnLevelLoadingStart;
    /// Relays the provider's notice: raised with the scene number that was loaded.
    engine::Event<int> OnLevelLoaded;

    /// Registers, finds the provider and listens to its loaded notice.
    void Awake() override;
    /// Listens to the game controller's level start.
    void Start() override;
    /// Clamps levelOffset to 0 .. LevelsCount - 1 after the settings were edited.
    void OnValidate();

    /// The provider's level scene count; 0 without a provider.
    int LevelsCount() const;
    /// Raises OnLevelLoadingStart, then asks the provider for the scene of `levelNumber`.
    void LoadLevel(int levelNumber);
    /// The scene number of a level number (defined for level numbers from 1).
    int AdjustLevelNumber(int levelNumber) const;
    /// Raises OnLevelLoaded(sceneId).
    void TriggerEvent(int sceneId);

    /// The remainder of a / b with the quotient truncated toward zero; a when b is 0.
    static int Remainder(int a, int b);

private:
    static std::int64_t Remainder64(std::int64_t a, std::int64_t b);
};
