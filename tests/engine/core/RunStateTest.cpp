// What a run keeps beside its objects is the run's: made on first use, seen only by that run,
// gone with it, so the next run in the same process starts from the defaults.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/RunEvent.h"
#include "engine/core/RunState.h"
#include "engine/core/Runtime.h"

namespace {

struct Counter {
    int value = 0;
};

std::vector<std::string> gone;

struct Second {
    ~Second() { gone.push_back("second"); }
};
// Its destructor reads Second, made later and so already gone: Second is made again and goes
// after it.
struct First {
    ~First() {
        engine::RunLocal<Second>();
        gone.push_back("first");
    }
};

TEST(RunState, EachRuntimeHasItsOwnValuesAndANestedOneGivesTheOuterOnesBack) {
    engine::Runtime outer;
    engine::RunLocal<Counter>().value = 3;
    {
        engine::Runtime inner;
        EXPECT_EQ(engine::RunLocal<Counter>().value, 0) << "a new run starts from the default";
        engine::RunLocal<Counter>().value = 5;
    }
    EXPECT_EQ(engine::RunLocal<Counter>().value, 3);
    EXPECT_EQ(&engine::RunLocal<Counter>(), &outer.State().Get<Counter>());
}

TEST(RunState, ValuesGoWithTheRuntimeInReverseOrderOfMaking) {
    gone.clear();
    {
        engine::Runtime run;
        engine::RunLocal<First>();
        engine::RunLocal<Second>();
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"second", "first", "second"}));
}

// The engine's own: the random source and the preference store.
TEST(RunState, ASecondRunStartsWithTheSameRandomSourceAndNoStoreOpen) {
    const auto dir = std::filesystem::temp_directory_path() / ("roadwreck-runstate-" + std::to_string(::getpid()));
    std::uint64_t firstDraw = 0;
    {
        engine::Runtime run;
        firstDraw = engine::Random::Next();
        engine::Random::Seed(99);
        engine::Prefs::Open(dir);
        engine::Prefs::SetInt("k", 1);
    }
    engine::Runtime next;
    EXPECT_EQ(engine::Random::Next(), firstDraw);
    EXPECT_FALSE(engine::Prefs::IsOpen());
    // The folder was given up with the run: this one may own it and read what was saved.
    engine::Prefs::Open(dir);
    EXPECT_TRUE(engine::Prefs::CanSave());
    EXPECT_EQ(engine::Prefs::GetInt("k"), 1);
    engine::Prefs::Close();
    std::filesystem::remove_all(dir);
}

// An event kept as a static: what one run subscribed is never heard in the next, and a
// component listens to its own run's event until it is disabled.
engine::RunEvent<int> anyScore;

struct ScoreListener : engine::Component {
    void OnEnable() override { Listen(anyScore, &ScoreListener::OnScore); }
    void OnScore(int points) { heard.push_back(points); }
    std::vector<int> heard;
};

TEST(RunState, AStaticRunEventHasSubscribersOfTheCurrentRunOnly) {
    std::vector<int> firstRun;
    {
        engine::Runtime run;
        anyScore.Subscribe([&](int points) { firstRun.push_back(points); });  // never unsubscribed
        anyScore.Raise(1);
    }
    engine::Runtime next;
    auto* listener = engine::GameObject::Create("listener")->AddComponent<ScoreListener>();
    anyScore.Raise(2);
    listener->SetEnabled(false);
    anyScore.Raise(3);
    EXPECT_EQ(firstRun, std::vector<int>{1});
    EXPECT_EQ(listener->heard, std::vector<int>{2});
    EXPECT_EQ(anyScore.Count(), 0u);
}

}  // namespace
