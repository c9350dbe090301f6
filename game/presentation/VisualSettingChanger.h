#pragma once
// Dresses each level as it loads in one of the looks: in level order round the list, or at
// random. It sets the sky, the shadow colour and the fog of the render settings, the sun's
// colour and strength, the water's material, and hands the scenery material to every
// RecieveMaterialFromVisualSettings listening.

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
    /// The looks, in the order levels wear them.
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

private:
    // Heard from the first frame until destruction, also while disabled.
    engine::Subscriptions untilDestroyed;
};
