// The level-loading handshake through the real scene fader, once per cover animation: the
// load starts only when the cover is in, input stays blocked until the cover has gone, and a
// new level request during the uncover cuts it short without its end ever unblocking input.

#include "ScreenTestSupport.h"
#include "game/core/InputSystem.h"

namespace screentest {
namespace {

struct FaderCase {
    SceneFaderAnimationKind kind;
    int coverFrames;      // frames the cover takes to come in from an uncovered screen (at least)
    int uncoverFrames;    // frames it takes to go away (at least)
    float inAlpha;        // drawn alpha that counts as covered when the load starts
    bool fadingAtLoad;    // the last parts are still fading in when the load starts
};

void PrintTo(const FaderCase& c, std::ostream* os) { *os << SceneFaderAnimationName(c.kind); }

std::string CaseName(const ::testing::TestParamInfo<FaderCase>& info) { return SceneFaderAnimationName(info.param.kind); }

class SceneFaderHandshake : public ScreenTest, public ::testing::WithParamInterface<FaderCase> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Build(GetParam().kind);
        InputSystem::Instance()->OnTouch.Subscribe([this] { ++touches; });
    }
    // Runs frames until the cover has gone, checking that input is blocked in every one
    // before; returns how many frames it took.
    int FramesWhileBlocked(int limit = 400) {
        int frames = 0;
        while (fader->IsInputBlocked() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    int touches = 0;
};

TEST_P(SceneFaderHandshake, LoadStartsUnderAFullCoverAndInputWaitsForTheCoverToGo) {
    const FaderCase& c = GetParam();
    Frames(1);
    EXPECT_TRUE(fader->IsInputBlocked()) << "the game starts behind the cover";
    EXPECT_EQ(CoveredShare(0.999f), 1.0);
    RunUntil("OnLevelLoaded");
    RunUntilUnblocked();
    Frames(20);
    EXPECT_EQ(CoveredShare(0.05f), 0.0) << "the first level is uncovered";

    // A restart from the uncovered level: the cover has to come in before anything loads.
    seen.clear();
    const std::uint64_t requested = engine::Time::FrameCount();
    game->RestartLevel();
    EXPECT_TRUE(fader->IsInputBlocked());
    if (c.coverFrames == 0) {
        EXPECT_EQ(Count("OnLevelStartLoading"), 1) << "the plain cover is in at once";
    } else {
        EXPECT_EQ(Count("OnLevelStartLoading"), 0);
        Frames(2);
        EXPECT_LT(CoveredShare(c.inAlpha), 1.0) << "still coming in";
    }
    RunUntil("OnLevelStartLoading");
    const std::uint64_t loadFrame = seen[1].frame;
    EXPECT_GE(static_cast<int>(loadFrame - requested), c.coverFrames);
    // The plain cover calls back inside Show, before the block goes on; no frame passes between.
    if (c.coverFrames > 0) {
        EXPECT_TRUE(seen[1].inputBlocked);
    }
    EXPECT_EQ(CoveredShare(c.inAlpha), 1.0) << "covered when the load starts";
    if (c.fadingAtLoad) {
        EXPECT_LT(CoveredShare(0.999f), 1.0) << "the last squares are still fading in";
    }

    Tap({360.0f, 640.0f});
    EXPECT_EQ(touches, 0) << "a press on the cover reaches nothing";
    RunUntil("OnLevelLoaded");
    EXPECT_TRUE(fader->IsInputBlocked());
    EXPECT_GE(FramesWhileBlocked(), c.uncoverFrames - 1);
    Frames(20);
    EXPECT_EQ(CoveredShare(0.05f), 0.0);
    Tap({360.0f, 640.0f});
    EXPECT_EQ(touches, 1) << "once uncovered the press reaches the game";
    EXPECT_EQ(Count("OnLevelStartLoading"), 1);
}

TEST_P(SceneFaderHandshake, ARequestDuringTheUncoverCutsItShortAndItsEndNeverUnblocks) {
    const FaderCase& c = GetParam();
    RunUntil("OnLevelLoaded");
    RunUntilUnblocked();
    game->RestartLevel();
    RunUntil("OnLevelLoaded", 2);
    Frames(c.uncoverFrames - 3);
    ASSERT_TRUE(fader->IsInputBlocked()) << "the cover is on its last frames out";
    seen.clear();
    game->RestartLevel();
    RunUntil("OnLevelLoaded");
    EXPECT_GE(CoveredShare(0.5f), 0.9) << "still covered when the level has loaded";
    // Blocked from the cut until the new uncover has run its whole length: the cut one's end
    // (due long before) never unblocked anything.
    EXPECT_GE(FramesWhileBlocked(), c.uncoverFrames - 1);
    EXPECT_EQ(Count("OnLevelStartLoading"), 1) << "one load per request";
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.inputBlocked) << s.event << " at frame " << s.frame;
    }
    Frames(20);
    EXPECT_EQ(CoveredShare(0.05f), 0.0);
}

// Cover and uncover lengths follow from the animations' settings in the main scene: 0.5 s
// fade; clouds 0.9 s; wipes of 0.8 s in two halves plus a frame; waves 0.8 s; 9 x 16 squares,
// the first alone and then 8 per frame.
INSTANTIATE_TEST_SUITE_P(
    EveryCover, SceneFaderHandshake,
    ::testing::Values(FaderCase{SceneFaderAnimationKind::BlackScreen, 0, 30, 0.999f, false},
                      FaderCase{SceneFaderAnimationKind::Clouds, 53, 53, 0.999f, false},
                      FaderCase{SceneFaderAnimationKind::UpToDown, 24, 24, 0.999f, false},
                      FaderCase{SceneFaderAnimationKind::Wave, 47, 47, 0.999f, false},
                      FaderCase{SceneFaderAnimationKind::RandomSquares, 18, 18, 0.01f, true},
                      FaderCase{SceneFaderAnimationKind::WaveSquares, 18, 18, 0.01f, true}),
    CaseName);

}  // namespace
}  // namespace screentest
