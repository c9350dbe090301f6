/*
 * Builds one record per loaded level from game events and turns the list into JSON. A load's start
 * closes the previous record, the finished load opens a new one, and the level's end stores its
 * result and timings. The record stays open past that end, so reward coins and late breakage still
 * count toward it until the next load starts. The handlers share the index of the open record and
 * do nothing to the list when there is none.
 */
#include "game/bot/RunRecord.h"

#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/GameC.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerStats.h"
#include "game/core/SLS.h"
#include "game/core/SaveLoadData.h"
#include "game/economy/RewardWinUI.h"
#include "game/gameplay/finish/Finish.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/launch/WheelLauncher.h"
#include "game/gameplay/traffic/CarBreakable.h"
#include "game/ui/MenuUI.h"
#include "game/ui/WinUI.h"

RunRecord* RunRecord::Current() { return engine::FindObjectOfType<RunRecord>(true); }

void RunRecord::OnEnable() {
    // Listen: every subscription ends when the record is disabled or destroyed.
    if (GameC* game = GameC::Instance()) {
        Listen(game->OnLevelStartLoading, &RunRecord::GameC_OnLevelStartLoading);
        Listen(game->OnLevelLoaded, &RunRecord::GameC_OnLevelLoaded);
        Listen(game->OnLevelEnd, &RunRecord::GameC_OnLevelEnd);
    }
    Listen(CarBreakable::OnPartDestroed, &RunRecord::CarBreakable_OnPartDestroed);
    Listen(WheelPlayArea::OnAnyLevelLost, &RunRecord::WheelPlayArea_OnAnyLevelLost);
    if (SaveLoadData* data = SLS::Data()) {
        // The starting balance is the baseline, so the first change is booked as a difference and
        // not as the whole balance.
        lastCoins = data->Game.Coins.Value();
        Listen(data->Game.Coins.OnValueChanged, &RunRecord::Coins_OnValueChanged);
    }
}

void RunRecord::GameC_OnLevelStartLoading(int level) {
    // The level before is over once the next one loads: its reward and balance are final.
    CloseLevel();
    // From here until the load finishes no record is open, so coin changes and broken parts in
    // between belong to no level.
    open.reset();
    pendingLevel = level;
    // Checked after closing, so the last level is complete before the program quits. With a limit
    // of 3 wins, the third win raises the counter and the next load to start triggers the quit.
    if ((stopAfterWonLevels > 0 && wonLevels >= stopAfterWonLevels) ||
        (stopAfterEndedLevels > 0 && endedLevels >= stopAfterEndedLevels))
        engine::Application::Quit();
}

void RunRecord::GameC_OnLevelLoaded(int sceneId) {
    LevelRecord record;
    record.level = pendingLevel;
    record.scene = sceneId;
    levels.push_back(record);
    // An index is kept instead of a pointer because a later push_back may move the records.
    open = levels.size() - 1;
    startFrame = engine::Time::FrameCount();
    // The previous level's counts were already copied when this load started, so they can be
    // cleared now.
    if (CrashViewWatch* watch = crashViewWatch.Get()) watch->ResetCounts();
    startClock = std::chrono::steady_clock::now();
    startGameTime = engine::Time::GameTime();
}

void RunRecord::GameC_OnLevelEnd(bool playerWin) {
    if (!open) return;
    LevelRecord& record = levels[*open];
    // Both counters are raised before the flags change, so a repeated end event for the same level
    // is not counted twice. A win followed by a loss sets both flags but still counts as one ended
    // level.
    if (playerWin && !record.won) ++wonLevels;
    if (!record.won && !record.lost) ++endedLevels;
    record.won = record.won || playerWin;
    record.lost = record.lost || !playerWin;
    record.gameSeconds = engine::Time::GameTime() - startGameTime;
    NotePlay(record);
    // The level counters are set back to 0 on the next level's first frame: read them now.
    record.carsBroken = PlayerStats::CrashedCars;
    if (const MenuUI* menu = MenuUI::Instance(); playerWin && menu && menu->winUI.Get())
        if (const Norvex::UI::StarsUI* row = menu->winUI->stars.Get())
            record.stars = Norvex::UI::WinUI::EarnedStars(static_cast<int>(row->stars.size()));
    record.collectedCoins = PlayerStats::CollectedCoins;
    record.bonusMultiplier = PlayerStats::BonusMultiplier;
    record.frames = engine::Time::FrameCount() - startFrame;
    record.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startClock).count();
}

// Parts that break after the level's end still count while the record is open, unlike carsBroken,
// which is fixed at the end.
void RunRecord::CarBreakable_OnPartDestroed(CarBreakablePart*) {
    if (open) ++levels[*open].jointsBroken;
}

void RunRecord::WheelPlayArea_OnAnyLevelLost(PlayAreaLoss loss) {
    if (open) levels[*open].lostBy = PlayAreaLossName(loss);
}

// Reads the live scene objects and overwrites the fields, so it can run again for a level still in
// play. Whatever is absent leaves its field at the default.
void RunRecord::NotePlay(LevelRecord& record) const {
    const LevelController* level = LevelController::Instance();
    if (!level) return;
    if (const Slingshot* slingshot = level->Slingshot(); slingshot && slingshot->CurrentMaxForcePower() > 0.0f) {
        // Without a launched wheel releasePull keeps its -1, though the yaw below is still noted.
        const WheelLauncher* launcher = engine::FindObjectOfType<WheelLauncher>();
        if (launcher && launcher->IsWheelLaunched())
            record.releasePull = slingshot->LaunchPower() / slingshot->CurrentMaxForcePower();
        if (const engine::GameObject* fire = slingshot->FirePoint()) {
            const glm::vec3 forward = fire->GetTransform().Forward();
            // Yaw is measured from the +z axis toward +x: a forward of (0, 0, 1) gives 0 degrees
            // and (1, 0, 1) gives 45.
            record.releaseYaw = glm::degrees(std::atan2(forward.x, forward.z));
        }
    }
    if (const Finish* finish = engine::FindObjectOfType<Finish>()) {
        record.segment = finish->ReachedSegmentNumber();
        record.segmentCount = static_cast<int>(finish->segments.size());
        // An infinite end block position leaves the distance unset. With the block at 120, the
        // wheel at 115 and a half length of 2, the gap is 3; a wheel front beyond the face gives a
        // negative value.
        if (const Wheel* wheel = level->Wheel(); wheel && finish->EndBlockZ() < std::numeric_limits<float>::infinity())
            record.wheelToEndBlock = finish->EndBlockZ() - (wheel->GetTransform().Position().z + wheel->HalfLength());
        // The fill is taken only once the trigger is neither interactable nor tapping; before that
        // it stays at -1.
        if (const FinishAreaTrigger* entry = finish->finishCameraTrigger.Get(); entry && !entry->interactable && !entry->IsTapping())
            record.tapFill = entry->TapTapProgress();
    }
}

void RunRecord::Coins_OnValueChanged(int coins) {
    // Purchases before a level's first touch count to the level they are made in.
    if (open) {
        LevelRecord& record = levels[*open];
        if (coins > lastCoins) record.coinsEarned += coins - lastCoins;
        else record.coinsSpent += lastCoins - coins;
    }
    // Updated even with no open record, so a change between levels is not booked to the next one.
    // From 100, a balance of 150 adds 50 earned, then 120 adds 30 spent.
    lastCoins = coins;
}

// Leaves the record open, so it can be called repeatedly, each time refreshing the figures; the
// load handler clears the index itself.
void RunRecord::CloseLevel() {
    if (!open) return;
    LevelRecord& record = levels[*open];
    // Only an unfinished level is measured up to now; an ended one keeps the times and play
    // figures taken at its end.
    if (!record.won && !record.lost) {
        record.frames = engine::Time::FrameCount() - startFrame;
        record.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startClock).count();
        record.gameSeconds = engine::Time::GameTime() - startGameTime;
        NotePlay(record);
    }
    if (const CrashViewWatch* watch = crashViewWatch.Get()) {
        record.crashFrames = watch->CrashFrames();
        record.crashFramesWithoutSubject = watch->CrashFramesWithoutSubject();
    }
    if (const MenuUI* menu = MenuUI::Instance(); menu && menu->winUI.Get())
        if (const auto* reward = dynamic_cast<const RewardWinUI*>(menu->winUI->rewardWinUI.Get()); reward && record.won)
            record.reward = reward->LastReward();
    if (const SaveLoadData* data = SLS::Data()) {
        record.coinsAfter = data->Game.Coins.Value();
        // The enum value is the array index, so Mass, Power and Size must stay 0, 1 and 2 to match
        // the order LevelsJson reads.
        for (UpgradeType type : {UpgradeType::Mass, UpgradeType::Power, UpgradeType::Size})
            if (const UpgradeData* upgrade = data->Game.Upgrades.Find(type))
                record.upgradeLevels[static_cast<int>(type)] = upgrade->Level.Value();
    }
}

// Closing first brings the level in play up to date without ending it, so play can go on and a
// later call gives newer figures.
nlohmann::ordered_json RunRecord::LevelsJson() {
    CloseLevel();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LevelRecord& r : levels) {
        nlohmann::ordered_json entry;
        entry["level"] = r.level;
        entry["scene"] = r.scene;
        entry["won"] = r.won;
        entry["carsBroken"] = r.carsBroken;
        entry["stars"] = r.stars;
        entry["jointsBroken"] = r.jointsBroken;
        entry["collectedCoins"] = r.collectedCoins;
        // A summed multiplier carries float noise (1.8000002); it is shown as the segment says.
        entry["bonusMultiplier"] = std::round(static_cast<double>(r.bonusMultiplier) * 100.0) / 100.0;
        entry["reward"] = r.reward;
        entry["coinsAfter"] = r.coinsAfter;
        entry["coinsEarned"] = r.coinsEarned;
        entry["coinsSpent"] = r.coinsSpent;
        entry["upgrades"] = {{"Mass", r.upgradeLevels[0]}, {"Power", r.upgradeLevels[1]}, {"Size", r.upgradeLevels[2]}};
        entry["frames"] = r.frames;
        entry["realSeconds"] = r.realSeconds;
        entry["gameSeconds"] = r.gameSeconds;
        entry["lost"] = r.lost;
        // A level with no recorded cause gets null instead of an empty string.
        entry["lostBy"] = r.lostBy.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(r.lostBy);
        entry["releasePull"] = r.releasePull;
        entry["releaseYaw"] = r.releaseYaw;
        entry["segment"] = r.segment;
        entry["segmentCount"] = r.segmentCount;
        entry["tapFill"] = r.tapFill;
        entry["wheelToEndBlock"] = r.wheelToEndBlock ? nlohmann::ordered_json(*r.wheelToEndBlock) : nlohmann::ordered_json(nullptr);
        entry["crashFrames"] = r.crashFrames;
        entry["crashFramesWithoutSubject"] = r.crashFramesWithoutSubject;
        list.push_back(std::move(entry));
    }
    return list;
}
