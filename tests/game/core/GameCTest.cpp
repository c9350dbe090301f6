/*
 * Runs the game's lifecycle from launch through next level, restart and level end to quit, on the
 * real main scene with nearly empty level scenes. Build loads the main scene and subscribes to the
 * controller's events before the first frame; Note then stores each event and its frame number in
 * two parallel lists, which the tests compare for exact order and timing. RunUntilLoaded steps
 * frames until a level is reported loaded, and a test clears the event list to look at the next
 * transition alone. The stored document, the analytics file and the trace file show what was
 * written along the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/content/MainSceneBuilder.h"
#include "game/core/EventTrace.h"
#include "game/core/GameC.h"
#include "game/core/SLS.h"
#include "game/core/SaveLoadSystem.h"
#include "game/presentation/SlowmotionController.h"
#include "game/services/AnalyticsHelper.h"

namespace {

using engine::GameObject;
using engine::Prefs;

// The whole spine: the main scene as the game builds it (its black-screen fader covers at
// once), and `levelScenes` level scenes.
class GameCTest : public gametest::GameTest {
protected:
    // The main scene takes build index 0, so level scene i has index i. A test that needs a stored
    // save or an open trace has to set it up before calling this, because the scene is loaded
    // here.
    void Build(int levelScenes, int levelOffset = 0) {
        MainSceneSettings settings;
        settings.levelOffset = levelOffset;
        std::vector<engine::SceneEntry> list{{"main", [settings](engine::Scene& s) {
                                                  BuildMainScene(s, settings);
                                              }}};
        for (int i = 1; i <= levelScenes; ++i)
            list.push_back({"level " + std::to_string(i),
                            [](engine::Scene& s) { GameObject::Create(s.Name()); }});
        rt.SetBuildList(std::move(list));
        rt.LoadScene(0);
        game = GameC::Instance();
        game->OnInitCompleted.Subscribe([this] { Note("OnInitCompleted"); });
        game->OnShowFadeUI.Subscribe([this] {
            Note("OnShowFadeUI");
            // Read while the event is being raised: a later look could not tell whether time was
            // restored before the cover or after it.
            timeScalesAtCover.push_back(engine::Time::TimeScale());
        });
        game->OnLevelStartLoading.Subscribe([this](int level) { Note("OnLevelStartLoading(" + std::to_string(level) + ")"); });
        game->OnLevelLoaded.Subscribe([this](int scene) {
            Note("OnLevelLoaded(" + std::to_string(scene) + ")");
            // Taken at the moment of the notice; 2 means the main scene and one level, with no
            // earlier level left beside them.
            scenesLoadedAtNotice.push_back(rt.LoadedSceneCount());
        });
        game->OnLevelEnd.Subscribe([this](bool win) { Note(win ? "OnLevelEnd(true)" : "OnLevelEnd(false)"); });
    }
    // events[i] belongs to frames[i] only as long as neither list is cleared alone. The tests that
    // clear events do not read frames afterwards.
    void Note(const std::string& event) {
        events.push_back(event);
        frames.push_back(engine::Time::FrameCount());
    }
    // Frames until the level scene has been reported loaded.
    void RunUntilLoaded() {
        // Waits for one more notice than there was, so it works for a second or third load too. It
        // gives up after 30 frames, and its assertion leaves only this helper, not the test that
        // called it.
        const std::size_t before = scenesLoadedAtNotice.size();
        for (int i = 0; i < 30 && scenesLoadedAtNotice.size() == before; ++i) Frames(1);
        ASSERT_GT(scenesLoadedAtNotice.size(), before) << "the level never finished loading";
    }
    std::vector<nlohmann::json> AnalyticsLines() const { return gametest::ReadJsonLines(dataDir / "analytics.jsonl"); }
    // Joins the three fields to text such as "start Game Level_1", so a whole run can be compared
    // as one list.
    static std::string Progression(const nlohmann::json& line) {
        return line["status"].get<std::string>() + " " + line["progression01"].get<std::string>() + " " +
               line["progression02"].get<std::string>();
    }
    std::vector<std::string> Progressions() const {
        std::vector<std::string> out;
        for (const auto& line : AnalyticsLines())
            if (line["event"] == "progression") out.push_back(Progression(line));
        return out;
    }

    GameC* game = nullptr;
    std::vector<std::string> events;
    std::vector<std::uint64_t> frames;
    std::vector<std::size_t> scenesLoadedAtNotice;
    std::vector<float> timeScalesAtCover;
};

TEST_F(GameCTest, FirstRunGoesFromLaunchToTheFirstLevelInOrder) {
    Build(3);
    std::string documentAtFade;
    // Looks into the store at the moment of the fade, since a check at the end could not show that
    // the write came first.
    game->OnShowFadeUI.Subscribe([&] { documentAtFade = Prefs::GetString("Data"); });
    Frames(1);
    EXPECT_TRUE(events.empty()) << "nothing is raised in the first frame";
    // The call falls between the first frame and the init step. Its event is raised and heads the
    // list below, but it leaves no line in the analytics file, which holds just two.
    game->LevelEnd(true);  // before any level start: analytics hears nothing
    RunUntilLoaded();
    EXPECT_EQ(events, (std::vector<std::string>{"OnLevelEnd(true)", "OnInitCompleted", "OnShowFadeUI",
                                                "OnLevelStartLoading(1)", "OnLevelLoaded(1)"}));
    // Index 0 is the early level end, so index 1 is the init event.
    EXPECT_EQ(frames[1], 2u) << "the init step runs one frame after the first frame";
    EXPECT_EQ(documentAtFade, gametest::DefaultDocument) << "LoadLevel writes the document before the fade";
    EXPECT_EQ(scenesLoadedAtNotice, std::vector<std::size_t>{2});
    EXPECT_EQ(rt.GetSceneAt(1)->BuildIndex(), 1);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "init");
    EXPECT_EQ(Progression(lines[1]), "start Game Level_1");
    Frames(120);
    EXPECT_EQ(std::count(events.begin(), events.end(), "OnInitCompleted"), 1);
}

struct WrapCase {
    int levelOffset;
    int expectedScene;
};

class GameCWrap : public GameCTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(GameCWrap, NextLevelAfterTheLastSceneStoresTheNumberAndLoadsTheWrappedScene) {
    // Stored before Build, so the first load already starts at level 20, the last scene there is.
    Prefs::SetString(SaveLoadSystem::DataKey, R"({"Game":{"Level":{"Value":20}}})");
    Build(20, GetParam().levelOffset);
    RunUntilLoaded();
    events.clear();
    game->NextLevel();
    EXPECT_EQ(nlohmann::json::parse(Prefs::GetString("Data"))["Game"]["Level"]["Value"], 21)
        << "written at once even though the save cool-down is running";
    RunUntilLoaded();
    EXPECT_EQ(events, (std::vector<std::string>{"OnShowFadeUI", "OnLevelStartLoading(21)",
                                                "OnLevelLoaded(" + std::to_string(GetParam().expectedScene) + ")"}));
    EXPECT_EQ(rt.LoadedSceneCount(), 2u);
    EXPECT_EQ(rt.GetSceneAt(1)->BuildIndex(), GetParam().expectedScene);
}

// Level 21 is the first one past 20 scenes. With offset 0 it starts again at scene 1; with offset
// 5 the repeats skip the first five scenes and start at 6.
INSTANTIATE_TEST_SUITE_P(Offsets, GameCWrap, ::testing::Values(WrapCase{0, 1}, WrapCase{5, 6}));

TEST_F(GameCTest, RestartDuringSlowMotionRestoresTimeBeforeTheCoverAndKeepsTheLevel) {
    Build(3);
    RunUntilLoaded();
    SlowmotionController::Instance()->SetTimeScale(0.25f);
    // The physics step shrinks with the time scale: 0.02 * 0.25 = 0.005. After the restart it has
    // to be back at 0.02.
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.005f);
    events.clear();
    game->RestartLevel();
    RunUntilLoaded();
    // The first entry is the cover of the launch, the second that of the restart; 0.25 in second
    // place would mean that the screen was covered while time still ran slowly.
    EXPECT_EQ(timeScalesAtCover, (std::vector<float>{1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"OnShowFadeUI", "OnLevelStartLoading(1)", "OnLevelLoaded(1)"}));
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"start Game Level_1", "start Game Level_1"}));
}

TEST_F(GameCTest, LevelEndReportsFailureOrCompletionAndOnlyCompletionAdvancesTheCounter) {
    Build(3);
    RunUntilLoaded();
    game->LevelEnd(false);
    EXPECT_EQ(SLS::Data()->Game.Level.Value(), 1);
    game->RestartLevel();
    RunUntilLoaded();
    game->LevelEnd(true);
    // The repeated win raises its event again, but adds no second completion to the analytics and
    // moves neither counter further.
    game->LevelEnd(true);
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"start Game Level_1", "fail Game Level_1",
                                                        "start Game Level_1", "complete Game Level_1"}));
    EXPECT_EQ(Prefs::GetInt(AnalyticsHelper::LevelKey, 0), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "OnLevelEnd(true)"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "OnLevelEnd(false)"), 1);
    EXPECT_EQ(SLS::Data()->Game.Level.Value(), 2) << "the win moved the saved level on, once";
    // Unloading after a win must not move the level on once more.
    game->UnloadLevel(false);
    EXPECT_EQ(SLS::Data()->Game.Level.Value(), 2);
}

// Notes whether it was switched off (the quit step) rather than torn down with its scene.
class QuitProbe : public engine::Component {
public:
    // At the quit step the component's own switch is already off here; when its scene is torn down
    // the switch is still on and the flag stays false.
    void OnDisable() override { switchedOff = !Enabled(); }
    // Static because it is read after the shutdown, when the component may be gone.
    static inline bool switchedOff = false;
};

TEST_F(GameCTest, QuitSwitchesOffTheRunningComponentsAndWritesAHeldBackChange) {
    Build(3);
    RunUntilLoaded();
    GameObject::Create("probe")->AddComponent<QuitProbe>();
    QuitProbe::switchedOff = false;
    SLS::Data()->Game.Coins.SetValue(40);  // inside the cool-down of the level load's write
    // No frame runs between the change and the shutdown, so only the quit can have written the 40
    // coins.
    rt.Shutdown();
    EXPECT_TRUE(QuitProbe::switchedOff);
    EXPECT_EQ(nlohmann::json::parse(Prefs::GetString("Data"))["Game"]["Coins"]["Value"], 40);
}

TEST_F(GameCTest, TraceHasOneLinePerEventAsItIsRaised) {
    const auto traceFile = dataDir / "trace.jsonl";
    // Opened before Build so that the first event is caught, and closed again before the file is
    // read.
    ASSERT_TRUE(EventTrace::Open(traceFile));
    Build(3);
    RunUntilLoaded();
    game->LevelEnd(true);
    EventTrace::Close();
    const auto lines = gametest::ReadJsonLines(traceFile);
    // The win screen pays the reward as the level ends: its line follows the lifecycle's five.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5]["event"], "OnRewardPaid");
    // Index 4 is the level end: the reward is paid in the same frame.
    EXPECT_EQ(lines[5]["frame"], frames[4]);
    const std::vector<std::string> names{"OnInitCompleted", "OnShowFadeUI", "OnLevelStartLoading", "OnLevelLoaded",
                                         "OnLevelEnd"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(lines[i]["event"], names[i]);
        EXPECT_EQ(lines[i]["frame"], frames[i]);
    }
    // Events without an argument have no "arg" member at all; the others carry a number or, for
    // the level end, a boolean.
    EXPECT_FALSE(lines[0].contains("arg"));
    EXPECT_FALSE(lines[1].contains("arg"));
    EXPECT_EQ(lines[2]["arg"], 1);
    EXPECT_EQ(lines[3]["arg"], 1);
    EXPECT_EQ(lines[4]["arg"], true);
    // The init step runs in frame 2, so at 60 frames a second its time is 2/60, about 0.033
    // seconds.
    EXPECT_NEAR(lines[0]["time"].get<double>(), 2.0 / 60, 1e-3);
}

}  // namespace
