/*
 * Wraps the main scene's build function, so nothing is created until that scene is built: the
 * game's own objects come first, then the recorder and the bot as the options ask.
 */
#include "game/bot/RunObjects.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/RunRecord.h"
#include "game/presentation/CrashViewWatch.h"

void AddRunObjects(std::vector<engine::SceneEntry>& scenes, const RunObjects& objects) {
    const bool record = objects.record || objects.stopAfterWonLevels > 0 || objects.stopAfterEndedLevels > 0;
    if (scenes.empty() || (!record && !objects.autoplay)) return;
    // The wrapper takes this builder's place and still has to call it, so it is moved out first.
    auto buildMain = std::move(scenes[0].build);
    scenes[0].build = [buildMain = std::move(buildMain), objects, record](engine::Scene& scene) {
        buildMain(scene);
        if (record) {
            engine::GameObject* holder = engine::GameObject::Create("RunRecord");
            auto* run = holder->AddComponent<RunRecord>();
            run->stopAfterWonLevels = objects.stopAfterWonLevels;
            run->stopAfterEndedLevels = objects.stopAfterEndedLevels;
            run->crashViewWatch = holder->AddComponent<CrashViewWatch>();
        }
        if (objects.autoplay) {
            auto* bot = engine::GameObject::Create("BotPlayer")->AddComponent<BotPlayer>();
            bot->releaseAt = objects.bot.releaseAt;
            // Turns a rate into an interval: 5 taps per second give 0.2 seconds. A rate of 0 stays
            // 0, which the bot takes as no taps.
            bot->tapInterval = objects.bot.tapsPerSecond > 0.0f ? 1.0f / objects.bot.tapsPerSecond : 0.0f;
            bot->fixedAim = objects.bot.aim;
            bot->fixedUpgrades = objects.bot.upgrades;
            bot->moveOnAfterLoss = objects.bot.moveOnAfterLoss;
        }
    };
}
