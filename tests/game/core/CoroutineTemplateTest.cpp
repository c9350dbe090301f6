/*
 * Runs the CoroutineTemplate helpers on a host component and checks when their callbacks come,
 * with which values, and what stops them. A test starts an item, steps the runtime with Frames and
 * then compares what its lambdas recorded. Time is counted in frames of 1/60 second, so the number
 * of frames run is the duration under test plus some to spare. The lambdas capture locals of the
 * test by reference, so those have to live until the last Frames call of the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/CoroutineTemplate.h"

namespace {

using engine::GameObject;
using CT = CoroutineTemplate;

// Adds nothing of its own: the helpers only need a component on a game object to run on.
class Host : public engine::Component {};

class CoroutineTemplateTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    // Unscaled time goes on at the same rate when a test slows or pauses the game, so recorded
    // moments can be compared across such changes.
    static double Now() { return engine::Time::UnscaledTime(); }
    Host* host = nullptr;
};

// Waits end on a frame, so a moment may be up to one frame off; this is the usual tolerance below.
constexpr double Frame = 1.0 / 60;

TEST_F(CoroutineTemplateTest, ScaledWaitFollowsTheTimeScaleAndUnscaledWaitIgnoresIt) {
    engine::Time::SetTimeScale(0.5f);
    double scaledAt = -1, unscaledAt = -1;
    CT::WaitAndDo(host, 1.0f, [&] { scaledAt = Now(); });
    CT::WaitAndDoUnscaled(host, 0.0f, [&] { unscaledAt = Now(); });
    EXPECT_LT(unscaledAt, 0) << "a wait of 0 still waits for the next frame";
    Frames(1);
    EXPECT_NEAR(unscaledAt, Frame, 1e-9);
    engine::Time::SetTimeScale(0.0f);
    double pausedAt = -1;
    CT::WaitAndDoUnscaled(host, 0.1f, [&] { pausedAt = Now(); });
    // 0.1 s is six frames, so seven leave one to spare.
    Frames(7);
    EXPECT_GT(pausedAt, 0) << "real-time waits run while the game is paused";
    engine::Time::SetTimeScale(0.5f);
    Frames(130);
    // One scaled second at scale 0.5 takes 2 s, or 120 frames. The 7 paused frames add nothing to
    // scaled time, so the call is due around frame 127 of the 138 run in all.
    EXPECT_NEAR(scaledAt, 2.0 + 7 * Frame, Frame + 1e-6) << "one scaled second at half speed (plus the pause)";
}

TEST_F(CoroutineTemplateTest, CountedRepeatWaitsBeforeEachCallAndEndsRightAfterTheLast) {
    std::vector<std::pair<int, double>> calls;
    double endedAt = -1;
    CT::Repeat(host, 3, 0.5f, [&](int i) { calls.push_back({i, Now()}); }, [&] { endedAt = Now(); });
    Frames(120);
    ASSERT_EQ(calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].first, i);
        EXPECT_NEAR(calls[i].second, 0.5 * (i + 1), Frame + 1e-6);
    }
    // Compared exactly: the end has to come in the same frame as the third call, not after another
    // wait.
    EXPECT_EQ(endedAt, calls[2].second);
    int zeroEnded = 0;
    CT::Repeat(host, 0, 0.5f, [&](int) { FAIL(); }, [&] { ++zeroEnded; });
    EXPECT_EQ(zeroEnded, 1) << "no repetitions: the end comes at once";
}

TEST_F(CoroutineTemplateTest, LerpPassesFromFirstAndExactlyToLastThenEnds) {
    std::vector<float> values;
    std::size_t valuesAtEnd = 0;
    CT::Base(host, 1.0f, 0.0f, 10.0f, [&](float v) { values.push_back(v); }, [&] { valuesAtEnd = values.size(); });
    ASSERT_EQ(values.size(), 1u) << "the first value comes at the call";
    EXPECT_EQ(values[0], 0.0f);
    Frames(70);
    EXPECT_EQ(values.back(), 10.0f);
    EXPECT_EQ(valuesAtEnd, values.size());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST_F(CoroutineTemplateTest, PingPongRisesAndFallsAndRepeatEndsEveryCycle) {
    std::vector<float> values;
    std::vector<std::size_t> cycleEnds;
    CT::Settings settings(false, 0.0f, true, true, 0.0f, CT::LinearCurve());
    CT::Base(host, 0.5f, 0.0f, 10.0f, [&](float v) { values.push_back(v); }, [&] { cycleEnds.push_back(values.size()); },
             settings);
    Frames(150);  // 2.5 s: two full forward-and-back cycles of 1 s (plus a frame of interval each)
    ASSERT_EQ(cycleEnds.size(), 2u);
    // cycleEnds holds how many values there were when a cycle ended, so end - 1 is the index of
    // the last value of that cycle.
    for (std::size_t end : cycleEnds) EXPECT_EQ(values[end - 1], 0.0f) << "a ping-pong cycle ends exactly on from";
    const auto peak = std::max_element(values.begin(), values.begin() + static_cast<long>(cycleEnds[0]));
    EXPECT_EQ(*peak, 10.0f);
    EXPECT_TRUE(std::is_sorted(values.begin(), peak));
    // Reads the first cycle backwards from its end to the peak. Rising in that direction means
    // falling in time.
    EXPECT_TRUE(std::is_sorted(std::make_reverse_iterator(values.begin() + static_cast<long>(cycleEnds[0])),
                               std::make_reverse_iterator(peak)));
}

TEST_F(CoroutineTemplateTest, DelayWithInvokeOnceBeforeDelayGivesTheStartValueThenWaits) {
    std::vector<float> values;
    CT::Settings settings(true, 1.0f, false, false, 0.0f, engine::AnimationCurve());
    CT::Base(host, 0.5f, [&](float k) { values.push_back(k); }, {}, settings);
    EXPECT_EQ(values, std::vector<float>{0.0f});
    // The delay of 1 s is 60 frames, so 58 stay inside it. The next 40 make 98, past the 90 that
    // the delay and the 0.5 s run need together.
    Frames(58);
    EXPECT_EQ(values.size(), 1u) << "nothing during the delay";
    Frames(40);
    EXPECT_EQ(values.back(), 1.0f) << "an empty curve is the linear curve";
}

TEST_F(CoroutineTemplateTest, InactiveHostRunsNothingAndDeactivationEndsWithoutOnEnd) {
    host->GetGameObject().SetActive(false);
    int calls = 0;
    CoroutineItem item = CT::WaitAndDo(host, 0.1f, [&] { ++calls; });
    EXPECT_FALSE(item.RunningHandle().IsRunning());
    // The item was refused at the call and not put on hold, so waking the host must not start it.
    host->GetGameObject().SetActive(true);
    Frames(30);
    EXPECT_EQ(calls, 0);

    int ended = 0;
    CoroutineItem lerp = CT::Base(host, 1.0f, [&](float) { ++calls; }, [&] { ++ended; });
    EXPECT_TRUE(lerp.RunningHandle().IsRunning());
    Frames(10);
    // Off and on again between two frames is enough to end the item for good; the 90 frames after
    // it would have let it finish.
    host->GetGameObject().SetActive(false);
    host->GetGameObject().SetActive(true);
    Frames(90);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(lerp.RunningHandle().IsRunning());
}

TEST_F(CoroutineTemplateTest, ChainedItemStartsOnlyAfterTheHeadsIntervalAndAStoppedHeadEndsTheChain) {
    double secondAt = -1;
    CT::Settings withInterval(false, 0.0f, false, false, 0.5f, CT::LinearCurve());
    auto head = CT::Base(host, 0.5f, [](float) {}, {}, withInterval, true);
    // The final false keeps this item from starting by itself. Started here it would fire about a
    // frame later, far before the 1.0 s that the head's 0.5 s run and 0.5 s interval take.
    auto second = CT::DoAfterNextFrame(host, [&] { secondAt = Now(); }, false);
    auto tail = head->Then(second);
    EXPECT_EQ(tail->ParrentCoroutine(), head);
    Frames(90);
    EXPECT_GE(secondAt, 1.0) << "after the head's cycle and its interval";
    EXPECT_LE(secondAt, 1.0 + 3 * Frame);

    int headCalls = 0;
    bool nextRan = false;
    auto stopped = CT::Repeat(host, 5, 0.1f, [&](int) { ++headCalls; }, {}, true);
    stopped->Then(CT::WaitAndDo(host, 0.0f, [&] { nextRan = true; }, false));
    // 15 frames are 0.25 s, enough for some of the five calls, which are 0.1 s apart. The 60
    // frames after the stop would have held all the others.
    Frames(15);
    stopped->Stop();
    const int callsAtStop = headCalls;
    Frames(60);
    EXPECT_EQ(headCalls, callsAtStop) << "stopping the item stops its work";
    EXPECT_FALSE(nextRan);
}

TEST_F(CoroutineTemplateTest, ScaleToOnOneAxisLeavesTheOthersAtTheirCurrentValues) {
    engine::Transform& t = host->GetTransform();
    t.SetLocalScale({2, 3, 4});
    CT::ScaleTo(host, glm::vec3(5, 5, 5), 0.5f, CT::Axis::Y);
    Frames(10);
    // y is written back as read, so only x changes under the running scale. The final x of 7 shows
    // that each step takes the other axes afresh and not from the start.
    t.SetLocalScale({7, t.LocalScale().y, 4});  // someone else changes x meanwhile
    Frames(40);
    EXPECT_EQ(t.LocalScale(), glm::vec3(7, 5, 4));
}

TEST_F(CoroutineTemplateTest, OffsetMoveInSelfSpaceEndsAtTheStartPlusTheOffset) {
    engine::Transform& t = host->GetTransform();
    t.SetLocalPosition({1, 2, 3});
    CT::MoveTo(host, 0.0f, 0.0f, 10.0f, 0.25f, CT::Axis::ALL, engine::Space::Self);
    Frames(30);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(1, 2, 13));
}

TEST_F(CoroutineTemplateTest, ChangeAlphaFadesOnlyTheAlphaOfTheGraphic) {
    engine::RectTransform* panel = engine::RectTransform::Create("panel", nullptr);
    auto* image = panel->GetGameObject().AddComponent<engine::UiImage>();
    image->SetColor({1.0f, 0.5f, 0.25f, 1.0f});
    std::vector<float> alphas;
    CT::ChangeAlpha(host, 0.5f, image, 0.0f, [&] { alphas.push_back(image->Color().a); });
    Frames(40);
    EXPECT_EQ(image->Color(), engine::Color(1.0f, 0.5f, 0.25f, 0.0f));
    EXPECT_EQ(alphas, std::vector<float>{0.0f});
}

}  // namespace
