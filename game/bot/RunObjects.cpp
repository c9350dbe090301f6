#include "game/bot/RunObjects.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/RunRecord.h"

void AddRunObjects(std::vector<engine::SceneEntry>& scenes, const RunObjects& objects) {
    const bool record = objects.record || objects.stopAfterWonLevels > 0 || objects.stopAfterEndedLevels > 0;
    if (scenes.empty() || (!record && !objects.autoplay)) return;
    auto buildMain = std::move(scenes[0].build);
    scenes[0].build = [buildMain = std::move(buildMain), objects, record](engine::Scene& scene) {
        buildMain(scene);
        if (record) {
            auto* runRecord = engine::GameObject::Create("RunRecord")->AddComponent<RunRecord>();
            runRecord->stopAfterWonLevels = objects.stopAfterWonLevels;
            runRecord->stopAfterEndedLevels = objects.stopAfterEndedLevels;
        }
        if (objects.autoplay) {
            auto* bot = engine::GameObject::Create("BotPlayer")->AddComponent<BotPlayer>();
            bot->releaseAt = objects.bot.releaseAt;
            bot->tapInterval = objects.bot.tapsPerSecond > 0.0f ? 1.0f / objects.bot.tapsPerSecond : 0.0f;
            bot->fixedAim = objects.bot.aim;
            bot->fixedUpgrades = objects.bot.upgrades;
            bot->moveOnAfterLoss = objects.bot.moveOnAfterLoss;
        }
    };
}
