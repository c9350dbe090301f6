#include "game/core/GameC.h"

#include <limits>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/core/CoroutineTemplate.h"
#include "game/core/LevelsController.h"
#include "game/core/SaturatedSum.h"
#include "game/core/SLS.h"
#include "game/services/AnalyticsHelper.h"

void GameC::Start() {
    if (LevelsController* levels = LevelsController::Instance())
        levels->OnLevelLoaded.Subscribe(this, &GameC::InvokeOnLevelLoaded);
    engine::Application::SetTargetFrameRate(targetFrameRate);
    // One frame later, so that every component of the main scene has subscribed in its own
    // first-frame step before the first event is raised.
    StartRoutine(CoroutineTemplate::DoAfterNextFrameCoroutine([this] { InitStep(); }));
}

// Analytics is set up before LoadLevel, because the chain that starts there reports the level
// start.
void GameC::InitStep() {
    OnInitCompleted.Raise();
    AnalyticsHelper::Init();
    LoadLevel();
}

void GameC::OnApplicationQuit() {
    std::vector<engine::Ref<engine::Component>> running;
    for (engine::Component* component : engine::FindObjectsOfType<engine::Component>())
        if (!dynamic_cast<engine::Transform*>(component)) running.emplace_back(component);
    // Disabling one component may destroy another, so the handles are gathered first and each is
    // tested again here.
    for (const engine::Ref<engine::Component>& component : running)
        if (component) component->SetEnabled(false);
}

void GameC::LoadLevel() {
    winCommitted = false;
    SLS::Save();
    OnShowFadeUI.Raise();
}

void GameC::InvokeOnStartLevelLoading() {
    const SaveLoadData* data = SLS::Data();
    const int level = data ? data->Game.Level.Value() : 1;
    AnalyticsHelper::StartLevel();
    OnLevelStartLoading.Raise(level);
}

void GameC::InvokeOnLevelLoaded(int sceneId) { OnLevelLoaded.Raise(sceneId); }

void GameC::UnloadLevel(bool nextLvl) {
    if (!nextLvl) return;
    SaveLoadData* data = SLS::Data();
    // The level number has no end in play, but it has one in an int: there it stays.
    if (data && data->Game.Level.Value() < std::numeric_limits<int>::max())
        data->Game.Level.SetValue(data->Game.Level.Value() + 1);
}

void GameC::LevelEnd(bool playerWin) {
    engine::Prefs::WriteBatch oneWrite;
    if (playerWin) AnalyticsHelper::CompleteLevel();
    else AnalyticsHelper::FailLevel();
    OnLevelEnd.Raise(playerWin);
}

bool GameC::CommitWin(int reward) {
    SaveLoadData* data = SLS::Data();
    if (!data || winCommitted) return false;
    // Both values change before anything is written: a cool-down holds the first change back or
    // the batch does, and the immediate save below writes both at once.
    engine::Prefs::WriteBatch oneWrite;
    data->Game.Coins.SetValue(SaturatedSum(data->Game.Coins.Value(), reward));
    UnloadLevel(true);
    winCommitted = true;
    SLS::Save();
    engine::Prefs::Save();
    return true;
}

void GameC::NextLevel() {
    if (!winCommitted) UnloadLevel(true);
    LoadLevel();
}

void GameC::RestartLevel() {
    OnLevelRestart.Raise();
    LoadLevel();
}
