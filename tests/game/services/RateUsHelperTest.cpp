#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "../ui/UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/core/Extensions.h"
#include "game/core/LevelController.h"
#include "game/gameplay/launch/Slingshot.h"
#include "game/gameplay/launch/Wheel.h"
#include "game/gameplay/traffic/Car.h"
#include "game/services/RateUsHelper.h"
#include "game/ui/RateUsPopupUI.h"

namespace {

// Whole seconds since 0001-01-01 of the Unix epoch.
constexpr std::int64_t UnixEpochInSeconds = 62135596800;
constexpr std::int64_t Int32Range = std::int64_t{1} << 32;
constexpr int ThreeDays = 259200;

class RateUsHelperTest : public uigametest::UiGameTest {
protected:
    void SetUp() override {
        UiGameTest::SetUp();
        MakeHelper();
    }
    // A helper with its prompt and a clock the test moves, as a fresh start of the program makes it.
    void MakeHelper() {
        popup = Norvex::UI::BuildRateUsPopup(&canvas->GetTransform());
        helper = engine::GameObject::Create("RateUsHelper")->AddComponent<RateUsHelper>();
        helper->popup = popup;
        helper->clock = [this] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(now - UnixEpochInSeconds));
        };
        Frames(1);  // the prompt listens to its buttons from its first frame
    }
    // The last opening's time as stored.
    std::int64_t Stored() const { return helper->GetLastShowTime(); }

    std::int64_t now = 15 * Int32Range - 100000;  // in the 2040s, far beyond an int's range
    Norvex::UI::RateUsPopupUI* popup = nullptr;
    RateUsHelper* helper = nullptr;
};

TEST_F(RateUsHelperTest, OpensFromItsLevelOnAndRecordsTheWholeSecondOpeningTime) {
    for (int level = 1; level < 10; ++level) helper->OnLevelStartLoading(level);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(engine::Prefs::HasKey(RateUsHelper::LastShowTimeKey));

    helper->OnLevelStartLoading(10);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->content->ActiveSelf());
    EXPECT_EQ(Stored(), now);
    EXPECT_EQ(Extensions::InSeconds(helper->clock()), now);
    EXPECT_FALSE(helper->IsShowed());
}

TEST_F(RateUsHelperTest, NeverOpensAgainOnceClosedAlsoAfterARestartOfTheProgram) {
    helper->OnLevelStartLoading(12);
    ASSERT_TRUE(popup->IsOpen());
    popup->laterButton->onClick.Raise();  // closed without a rating: still closed for good
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->content->ActiveSelf());
    EXPECT_TRUE(helper->IsShowed());
    EXPECT_EQ(engine::Prefs::GetInt(RateUsHelper::IsShowedKey), 1);

    now += 10 * ThreeDays;
    helper->OnLevelStartLoading(13);
    EXPECT_FALSE(popup->IsOpen());

    engine::Prefs::Close();
    engine::Prefs::Open(dataDir);
    MakeHelper();
    helper->OnLevelStartLoading(14);
    EXPECT_FALSE(popup->IsOpen());
}

// The card sits where the run's praise words and the finish's multipliers show: it is there for
// the aim, out of sight once the wheel rolls, and back with the next level until answered.
TEST_F(RateUsHelperTest, AnOpenPromptStepsAsideOnceTheWheelRollsAndIsBackWithTheNextLevel) {
    helper->OnLevelStartLoading(10);
    ASSERT_TRUE(popup->IsOpen());
    engine::GameObject* level = engine::GameObject::Create("Level");
    auto* controller = level->AddComponent<LevelController>();
    Wheel* wheel = engine::GameObject::Create("Wheel")->AddComponent<Wheel>();
    controller->wheel = wheel;
    Frames(2);
    EXPECT_TRUE(popup->content->ActiveSelf()) << "aiming: the card stays";
    wheel->TouchGround();
    Frames(1);
    EXPECT_FALSE(popup->content->ActiveSelf()) << "rolling: out of sight";
    EXPECT_TRUE(popup->IsOpen()) << "but not closed: the player has not answered";
    EXPECT_FALSE(helper->IsShowed());

    rt.Destroy(level);
    rt.Destroy(&wheel->GetGameObject());
    Frames(1);
    popup->GameC_OnLevelLoaded(11);
    Frames(1);
    EXPECT_TRUE(popup->content->ActiveSelf()) << "the next level's aim";
}

// The opening times lie where a 32-bit count wraps: the delay must be measured on the whole
// count. Until closed, the prompt is offered again only once the delay has passed.
TEST_F(RateUsHelperTest, WaitsTheDelayBetweenOpeningsAcrossTheThirtyTwoBitBoundary) {
    const std::int64_t first = now;
    ASSERT_GT(first % Int32Range + ThreeDays, Int32Range);  // the low 32 bits wrap within the delay
    helper->OnLevelStartLoading(10);
    ASSERT_EQ(Stored(), first);

    struct Case {
        std::int64_t after;
        bool reopens;
    };
    for (const Case c : {Case{1, false}, Case{100000, false}, Case{ThreeDays - 1, false}, Case{ThreeDays, true}}) {
        now = first + c.after;
        helper->OnLevelStartLoading(12);  // a restart of level 12 is a level load too
        EXPECT_EQ(Stored(), c.reopens ? now : first) << c.after << " s after the first opening";
    }
    // The opening is held back again for the delay counted from the second one.
    now += ThreeDays - 1;
    helper->OnLevelStartLoading(12);
    EXPECT_EQ(Stored(), first + ThreeDays);
    EXPECT_TRUE(popup->IsOpen());  // never closed
    EXPECT_FALSE(helper->IsShowed());
}

TEST_F(RateUsHelperTest, AStoredValueThatIsNoOpeningTimeDoesNotHoldThePromptBack) {
    struct Case {
        const char* what;
        void (*store)(std::int64_t now);
    };
    const Case cases[] = {
        {"a 32-bit number an older build wrote",
         [](std::int64_t) { engine::Prefs::SetInt(RateUsHelper::LastShowTimeKey, std::numeric_limits<int>::max()); }},
        {"text that is no number",
         [](std::int64_t) { engine::Prefs::SetString(RateUsHelper::LastShowTimeKey, "soon"); }},
        {"a time after now (the clock was set back)",
         [](std::int64_t at) { engine::Prefs::SetString(RateUsHelper::LastShowTimeKey, std::to_string(at + 1000)); }},
    };
    for (const Case& c : cases) {
        c.store(now);
        helper->OnLevelStartLoading(10);
        EXPECT_EQ(Stored(), now) << c.what;
    }
}

}  // namespace
