#include "game/bot/RunObjects.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/RunRecord.h"
#include "game/presentation/CrashViewWatch.h"

void AddRunObjects(std::vector<engine::SceneEntry>& scenes, const RunObjects& objects) {
    const bool record = objects.record || objects.stopAfterWonLevels > 0;
    if (scenes.empty() || (!record && !objects.autoplay)) return;
    auto buildMain = std::move(scenes[0].build);
    scenes[0].build = [buildMain = std::move(buildMain), objects, record](engine::Scene& scene) {
        buildMain(scene);
        if (record) {
            engine::GameObject* holder = engine::GameObject::Create("RunRecord");
            auto* run = holder->AddComponent<RunRecord>();
            run->stopAfterWonLevels = objects.stopAfterWonLevels;
            run->crashViewWatch = holder->AddComponent<CrashViewWatch>();
        }
        if (objects.autoplay) engine::GameObject::Create("BotPlayer")->AddComponent<BotPlayer>();
    };
}
