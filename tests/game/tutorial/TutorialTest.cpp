// The hints: the controller steps through its list on touches, every level shows the hold
// hint until the first touch and the release hint while the finger holds, the finish bar plays
// its tapping hand, and the figure eight the steering hand traces.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameC.h"
#include "game/core/InputSystem.h"
#include "game/gameplay/finish/FinishProgressUIBuilder.h"
#include "game/gameplay/launch/PullPowerBarBuilder.h"
#include "game/ui/FinishProgressUI.h"
#include "game/ui/PullPowerProgressUI.h"
#include "game/ui/tutorial/BernoulliLemniscate.h"
#include "game/ui/tutorial/TapTapTutorial.h"
#include "game/ui/tutorial/TutorialController.h"
#include "game/ui/tutorial/TutorialFill.h"
#include "game/ui/tutorial/Tutorial_TypeText.h"
#include "game/ui/build/UiBuilder.h"

namespace {

using Norvex::UI::TutorialController;
using Norvex::UI::TutorialItem;

// The hints are driven by raising the level-load, touch and release events by hand, and the
// outcome is read from which hint objects are active. Every test of this fixture gets its own game
// object, canvas and input surface, and builds its hints on top of them. Where a controller is
// under test, at least one frame runs after it is built and before the first event is raised. The
// lemniscate check is pure geometry and needs none of this.
class TutorialTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        game = engine::GameObject::Create("Game")->AddComponent<GameC>();
        canvas = engine::Canvas::Create("ScreenUI");
        input = Norvex::UI::UiBuilder::Stretched("InputSurface", &canvas->GetTransform())->GetGameObject().AddComponent<InputSystem>();
    }
    // The object is switched off before the item is added, so a hint starts hidden and shows only
    // when something turns it on.
    TutorialItem* Hint(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<TutorialItem>();
    }
    // Which hints of `items` are showing, as their indices.
    static std::vector<int> Showing(const std::vector<TutorialItem*>& items) {
        // Indices come out in ascending order, so comparing with a step's list also catches a
        // second hint left showing. An empty list means none shows.
        std::vector<int> out;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->GetGameObject().ActiveSelf()) out.push_back(static_cast<int>(i));
        return out;
    }

    GameC* game = nullptr;
    engine::Canvas* canvas = nullptr;
    InputSystem* input = nullptr;
};

TEST_F(TutorialTest, TheControllerStepsOnTouchesHidesOnReleasesAndStartsOverOnEveryLevelLoad) {
    const std::vector<TutorialItem*> items{Hint("a"), Hint("b"), Hint("c")};
    items[2]->GetGameObject().SetActive(true);  // left showing from before: the load stops it
    auto* controller = engine::GameObject::Create("Tutorials")->AddComponent<TutorialController>();
    // The order of this list is the order of the steps, and the indices in the table below refer
    // to it.
    for (TutorialItem* item : items) controller->tutorialItems.emplace_back(item);
    Frames(1);

    struct Step {
        const char* what;
        std::vector<int> showing;
    };
    // The load shows hint 0, the first touch moves on to 1 and the second to 2. The third touch
    // finds no hint left and shows nothing, and the closing load must go back to 0 from that
    // run-out state.
    const std::vector<Step> steps{{"load", {0}},    {"touch", {1}}, {"release", {}}, {"touch", {2}},
                                  {"release", {}}, {"touch", {}},  {"release", {}}, {"load", {0}}};
    for (const Step& step : steps) {
        const std::string what = step.what;
        if (what == "load") game->OnLevelStartLoading.Raise(3);
        if (what == "touch") input->OnTouch.Raise();
        if (what == "release") input->OnRelease.Raise();
        // No frame runs between the event and this check, so the switch has to happen inside the
        // raised event itself.
        EXPECT_EQ(Showing(items), step.showing) << "after " << what << " at index " << controller->currentTutorialNumber;
    }
}

TEST_F(TutorialTest, EveryLevelShowsTheHoldHintThenTheReleaseHintWhileTheFingerHolds) {
    engine::RectTransform* place = Norvex::UI::UiBuilder::Centred("PullPowerProgressUI", &canvas->GetTransform(), {}, {64.0f, 560.0f});
    // The bar has to exist before the tutorial, which puts the release hint's marker on it.
    PullPowerProgressUI* bar = BuildPullPowerBar(place);
    TutorialController* controller = BuildLevelTutorial(&canvas->GetTransform(), bar);
    engine::Transform* hold = controller->GetTransform().Find("Tutorial_Hold");
    engine::Transform* release = controller->GetTransform().Find("Tutorial_Release");
    ASSERT_NE(hold, nullptr);
    ASSERT_NE(release, nullptr);
    // The hint is still hidden here, so the search has to include inactive children.
    auto* holdCaption = hold->Find("Tutorial_TypeText")->GetGameObject().GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(holdCaption, nullptr);
    auto showing = [&] {
        // Activity is read through the whole hierarchy, so a hint hidden by its parent counts as
        // hidden too.
        return std::pair{hold->GetGameObject().ActiveInHierarchy(), release->GetGameObject().ActiveInHierarchy()};
    };
    Frames(2);
    EXPECT_EQ(showing(), std::pair(false, false)) << "nothing before a level loads";

    // The same hints serve all three passes, so the second and third also prove that a load
    // recovers from a sequence that had run out of hints.
    for (int level : {1, 2, 7}) {
        SCOPED_TRACE(level);
        game->OnLevelStartLoading.Raise(level);
        EXPECT_EQ(showing(), std::pair(true, false)) << "the hold hint waits for the first touch";
        Frames(8);  // stopped halfway through typing its caption
        input->OnTouch.Raise();
        EXPECT_EQ(showing(), std::pair(false, true)) << "while the finger holds: when to let go";
        EXPECT_EQ(holdCaption->GetText(), "HOLD TO PULL") << "a caption stopped halfway types all of it next time";
        Frames(30);
        EXPECT_EQ(showing(), std::pair(false, true));
        input->OnRelease.Raise();
        EXPECT_EQ(showing(), std::pair(false, false)) << "gone with the release";
        input->OnTouch.Raise();  // the taps of the finish
        EXPECT_EQ(showing(), std::pair(false, false));
        input->OnRelease.Raise();
    }
    // The release hint's marker circles the bar's top marker.
    engine::Transform* orbit = release->Find("Tutorial_DragToMove");
    EXPECT_EQ(orbit, nullptr) << "the marker lives on the bar, not under the step";
    EXPECT_NE(bar->maxPowerTipImage->GetTransform().Find("Tutorial_DragToMove"), nullptr);
}

TEST_F(TutorialTest, TheHeldHandPressesAndLiftsButNeverDragsSideways) {
    TutorialController* controller = BuildLevelTutorial(&canvas->GetTransform());
    // A missing path and an object of the wrong transform type both give null here, and the
    // assertion below stops the test before the hand is used.
    auto* hand = dynamic_cast<engine::RectTransform*>(controller->GetTransform().Find("Tutorial_Release/Tutorial_HoldToMove/Hand"));
    ASSERT_NE(hand, nullptr);
    Frames(1);
    game->OnLevelStartLoading.Raise(1);
    input->OnTouch.Raise();
    // Each scale extreme starts at the opposite end, so it has to be reached by a sampled frame.
    // Both pivot extremes start at the middle, so a hand that never slides leaves a range of zero.
    float minScale = 1.0f, maxScale = 0.0f, minPivot = 0.5f, maxPivot = 0.5f;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        minScale = std::min(minScale, hand->LocalScale().x);
        maxScale = std::max(maxScale, hand->LocalScale().x);
        minPivot = std::min(minPivot, hand->Pivot().x);
        maxPivot = std::max(maxPivot, hand->Pivot().x);
    }
    EXPECT_NEAR(minScale, 0.8f, 1e-3f) << "pressed";
    EXPECT_NEAR(maxScale, 1.0f, 1e-3f) << "and let go";
    // The slide runs along the hand's own x: turned upright and a few units long, it is a bob.
    const glm::vec3 slide = hand->Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    // The absolute value accepts a quarter turn either way, since a bob may start upwards or
    // downwards.
    EXPECT_NEAR(std::abs(slide.y), 1.0f, 1e-4f) << "no sideways drag";
    // The pivot is a fraction of the hand's size, so the range is multiplied by the width to get
    // units. With a range above 0.9, the limit of 30 holds only for a width under about 33.
    EXPECT_LE((maxPivot - minPivot) * hand->SizeDelta().x, 30.0f);
    EXPECT_GT(maxPivot - minPivot, 0.9f) << "the held finger still moves";
}

TEST_F(TutorialTest, TheFinishBarPlaysItsTappingHandWhileShownAndStopsItAtTheHide) {
    engine::RectTransform* place = Norvex::UI::UiBuilder::Centred("FinishProgressUI", &canvas->GetTransform(), {}, {560.0f, 64.0f});
    FinishProgressUI* panel = BuildFinishProgressUI(place);
    Norvex::UI::TapTapTutorial* tap = BuildTapTapTutorial(*panel);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(panel->tutorial.Get(), tap);
    EXPECT_NE(tap->tapText.Get(), nullptr) << "the bar's words are the hint's text";
    Frames(2);
    EXPECT_FALSE(tap->GetGameObject().ActiveSelf());

    panel->Show();
    EXPECT_TRUE(tap->GetGameObject().ActiveSelf());
    engine::Transform& hand = tap->hand->GetTransform();
    float minScale = 1.0f, maxAlpha = 0.0f;
    // At a tenth of the speed the 12 frames below add up to only 1.2 frames of game time, too
    // little for a beat that followed the scaled clock.
    engine::Time::SetTimeScale(0.1f);  // the beat keeps real time in the finish's slow motion
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        minScale = std::min(minScale, hand.LocalScale().x);
        maxAlpha = std::max(maxAlpha, tap->circle->Color().a);
    }
    engine::Time::SetTimeScale(1.0f);
    EXPECT_LT(minScale, 0.91f);
    EXPECT_GT(maxAlpha, 0.9f);

    panel->Hide();
    EXPECT_FALSE(tap->GetGameObject().ActiveSelf());
    // Hiding the object is not enough: the beat itself must have ended as well.
    EXPECT_FALSE(tap->Beat().IsActive());
}

TEST(BernoulliLemniscate, SixtyThreePointsOnTheFigureEightFromTheRightTip) {
    // The centre is off the origin and two sizes are tried, so a forgotten offset or scale shows
    // up.
    const glm::vec2 centre{3.0f, -2.0f};
    for (float c : {1.0f, 40.0f}) {
        const std::vector<glm::vec2> points = Norvex::UI::BernoulliLemniscate::GeneratePoint(centre, c);
        ASSERT_EQ(points.size(), 63u);
        // Half the width of the figure is c times the root of two. For c = 1 the tips lie at x = 3
        // + 1.414 = 4.414 and 3 - 1.414 = 1.586.
        const float a = c * 1.41421354f;
        EXPECT_FLOAT_EQ(points[0].x, centre.x + a);
        EXPECT_FLOAT_EQ(points[0].y, centre.y);
        for (glm::vec2 p : points) {
            // On the lemniscate: (x^2 + y^2)^2 = a^2 (x^2 - y^2) about the centre.
            const glm::vec2 q = p - centre;
            const float r2 = glm::dot(q, q);
            // Both sides grow with the fourth power of the size, so the tolerance does too: a^4 is
            // 4 for c = 1, which allows 0.004.
            EXPECT_NEAR(r2 * r2, a * a * (q.x * q.x - q.y * q.y), 1e-3f * a * a * a * a);
        }
        EXPECT_GT(points[1].y, centre.y) << "the upper right lobe first";
        EXPECT_LT(glm::distance(points.back(), points.front()), 0.1f * a) << "ends near the start";
        float minX = points[0].x;
        for (glm::vec2 p : points) minX = std::min(minX, p.x);
        // The samples need not land exactly on the left tip, hence the slack of one percent of a.
        EXPECT_NEAR(minX, centre.x - a, 0.01f * a) << "reaches the left tip";
    }
}

TEST_F(TutorialTest, TypedTextOverAFullTimeAddsOneCharacterEachShare) {
    engine::GameObject* object = engine::GameObject::Create("Type");
    auto* label = Norvex::UI::UiBuilder::Label(Norvex::UI::UiBuilder::Stretched("Text", &canvas->GetTransform()), "HOLD & DRAG", 40.0f,
                                               engine::Colors::White);
    // Ten characters over the full time of 2 seconds give each a share of 0.2 seconds.
    label->SetText("0123456789");
    auto* type = object->AddComponent<Norvex::UI::Tutorial_TypeText>();
    type->text = label;
    type->time = 2.0f;
    type->timeType = Norvex::UI::Tutorial_TypeText::TimeType::FullTime;
    type->Play();
    EXPECT_EQ(label->GetText(), "");
    // When each character arrives; a wait ends on a frame, so allow one frame of lateness.
    const double dt = 1.0 / 120;
    std::vector<double> arrivals;
    size_t shown = 0;
    // The 300 frames last 2.5 seconds, half a second more than the typing needs, so text that
    // stalls ends in a failed count and not in an endless loop.
    for (int frame = 1; frame <= 300 && arrivals.size() < 10; ++frame) {
        Frames(1, dt);
        // Characters that appear in the same frame get the same time, so a burst fails the spacing
        // check with a gap of 0.
        for (; shown < label->GetText().size(); ++shown) arrivals.push_back(frame * dt);
    }
    ASSERT_EQ(arrivals.size(), 10u);
    // The first character also waits its share: 0.2 seconds is frame 24, and the tolerance of
    // 0.0125 seconds still admits frame 25.
    EXPECT_NEAR(arrivals[0], 0.2, 1.5 * dt);
    for (size_t i = 1; i < arrivals.size(); ++i) EXPECT_NEAR(arrivals[i] - arrivals[i - 1], 0.2, 1.5 * dt) << "character " << i;
    EXPECT_EQ(label->GetText(), "0123456789");
}

}  // namespace
