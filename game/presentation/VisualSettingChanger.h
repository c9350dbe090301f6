#pragma once
// Dresses each level as it loads in its look: the list holds the look of every level scene in
// scene order (the one its level file names), so scene n wears entry n - 1, round the list, or
// one at random. It applies the look (ApplyLevelVisualSettings) and hands the scenery material
// to every RecieveMaterialFromVisualSettings listening.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/MonoSingleton.h"
#include "game/presentation/LevelVisualSettings.h"

#include "game/core/GameC.h"

class VisualSettingChanger : public MonoSingleton<VisualSettingChanger> {
public:
    /// The sun; may be absent.
    engine::Ref<engine::Light> directionalLight;
    /// The water beside the road; may be absent.
    engine::Ref<engine::MeshRenderer> waterMeshRenderer;
    /// Pick a look at random instead of in level order.
    bool randomSettings = false;
    /// The looks, in the order levels wear them (the main scene's: each level scene's own).
    std::vector<LevelVisualSettings> levelsVisualSettings;

    /// Raised with the scenery material of the look just applied.
    engine::Event<std::shared_ptr<engine::Material>> OnSettingsApply;

    /// Listens to the game controller's OnLevelLoaded.
    void Start() override;

    /// The look of scene `sceneId` (1 or more): none for an empty list, a random one with
    /// randomSettings, else entry (sceneId - 1) mod count.
    const LevelVisualSettings* GetSettings(int sceneId) const;
    /// Applies the look of scene `sceneId`.
    void SetVisualSettings(int sceneId);

    /// Hands the level's sun and water to the changer of the loaded scenes; false when there is
    /// none or it has no looks (then nothing dresses the level as it loads).
    static bool TakeLevel(engine::Light* sun, engine::MeshRenderer* water);

private:
    // Heard from the first frame until destruction, also while disabled.
    engine::Subscriptions untilDestroyed;
};
