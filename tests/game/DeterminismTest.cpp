// A run of the game is a function of its seed and its input: the shipped content, run headless
// twice in one process with the same seed and the same scripted input, ends in the same state
// of every object, bit for bit. Nothing is reset between the two runs: state left behind by
// the first (statics, singletons, static events, pools, render settings, the input frame, the
// preference store) or anything read from the clock shows up here as a difference, in the
// objects or in what each run starts from.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "RunStateDescription.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/InputPump.h"
#include "game/bot/RunObjects.h"
#include "game/content/SceneList.h"
#include "support/TransformHash.h"

namespace {

namespace fs = std::filesystem;

constexpr int LateFrame = 600;

/// The state of one run at the frames it was sampled.
struct RunResult {
    std::string start;        // what the run starts from beside its objects
    std::string end;          // the same after its last frame
    std::uint64_t early = 0;  // frame 1: the main scene only
    std::uint64_t late = 0;   // LateFrame
    std::vector<std::string> lateObjects;
    std::size_t loadedScenes = 0;
};

// Names the first object whose state differs, when the hashes alone would not say which.
void ExpectSameObjects(const RunResult& first, const RunResult& second) {
    ASSERT_EQ(first.lateObjects.size(), second.lateObjects.size());
    for (std::size_t i = 0; i < first.lateObjects.size(); ++i)
        if (first.lateObjects[i] != second.lateObjects[i]) {
            ADD_FAILURE() << "first difference at object " << i << ":\n  " << first.lateObjects[i] << "\n  " << second.lateObjects[i];
            return;
        }
}

class Determinism : public gametest::GameTest {
protected:
    // One run of the shipped game from a new player's save: `seed`, a press, a drag across the
    // screen, a release and a few taps, LateFrame frames of 1/60 s.
    RunResult Run(std::uint64_t seed, const std::string& name, bool bot = false, int frames = LateFrame) {
        const fs::path runDir = dataDir / name;
        fs::remove_all(runDir);

        RunResult result;
        {
            engine::Runtime runtime;
            result.start = gametest::DescribeRunState();
            engine::Prefs::Open(runDir);
            engine::Random::Seed(seed);
            std::vector<engine::SceneEntry> scenes = BuildSceneList(fs::path(ROADWRECK_SOURCE_DIR) / "content");
            if (bot) AddRunObjects(scenes, {.autoplay = true});
            runtime.SetBuildList(std::move(scenes));
            engine::InputPump& input = engine::InputPump::Current();
            if (!bot) {
            input.Schedule(90, engine::InputEvent::PointerDownAt({360.0f, 520.0f}));
            for (int i = 1; i <= 30; ++i)
                input.Schedule(90 + static_cast<std::uint64_t>(i),
                               engine::InputEvent::PointerMoveTo({360.0f + 6.0f * static_cast<float>(i), 520.0f - 2.0f * i}));
            input.Schedule(121, engine::InputEvent::PointerUpAt({540.0f, 460.0f}));
            for (std::uint64_t frame : {200, 230, 260, 290}) input.ScheduleTap(frame, {360.0f, 300.0f + static_cast<float>(frame)});
            }
            runtime.LoadScene(0);
            for (int frame = 1; frame <= frames; ++frame) {
                runtime.Frame(1.0 / 60.0);
                if (frame == 1) result.early = testsupport::HashTransforms(runtime);
            }
            result.late = testsupport::HashTransforms(runtime);
            result.lateObjects = testsupport::DescribeTransforms(runtime);
            result.loadedScenes = runtime.LoadedSceneCount();
            result.end = gametest::DescribeRunState();
            runtime.Shutdown();
        }
        return result;
    }
};

TEST_F(Determinism, TwoRunsWithTheSameSeedAndInputEndInTheSameState) {
    const RunResult first = Run(7, "first");
    const RunResult second = Run(7, "second");

    EXPECT_EQ(first.start, second.start) << "the second run starts from what the first left behind";
    EXPECT_EQ(first.end, second.end);
    ASSERT_EQ(first.loadedScenes, 2u) << "the main scene and the first level";
    EXPECT_NE(first.early, first.late) << "the hash sees the level that loaded";
    EXPECT_EQ(first.early, second.early);
    EXPECT_EQ(first.late, second.late);
    ExpectSameObjects(first, second);
}

// The bot's play over the first two levels (launches, crashes, the finish, the shop, the next
// level) is as repeatable as scripted input.
TEST_F(Determinism, TwoBotRunsOverTheFirstLevelsEndInTheSameState) {
    constexpr int Frames = 1500;
    const RunResult first = Run(5, "bot-first", true, Frames);
    const RunResult second = Run(5, "bot-second", true, Frames);
    EXPECT_EQ(first.start, second.start) << "the second run starts from what the first left behind";
    EXPECT_EQ(first.end, second.end);
    EXPECT_EQ(first.late, second.late);
    ExpectSameObjects(first, second);
}

}  // namespace
