#include "game/bot/RunObjects.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/RunRecord.h"

void AddRunObjects(std::vector<engine::SceneEntry>& scenes, const RunObjects& objects) {
    const bool record = objects.record || objects.stopAfterWonLevels > 0;
    if (scenes.empty() || (!record && !objects.autoplay)) return;
    auto buildMain = std::move(scenes[0].build);
    scenes[0].build = [buildMain = std::move(buildMain), objects, record](engine::Scene& scene) {
        buildMain(scene);
        if (record)
            engine::GameObject::Create("RunRecord")->AddComponent<RunRecord>()->stopAfterWonLevels =
                objects.stopAfterWonLevels;
        if (objects.autoplay) engine::GameObject::Create("BotPlayer")->AddComponent<BotPlayer>();
    };
}
