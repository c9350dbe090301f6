/*
 * Feeds pointer states by hand to the current EventSystem and checks which handlers hear of them
 * and in what order. The first fixture puts a Recorder on two separate images, and these write to
 * one journal that the tests compare as a whole. The second fixture counts the clicks of a Button
 * and reads the tint it gives its image. A press has to come before its release, because the
 * system remembers the pressed object between calls.
 */
#include "UiFixture.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"

using engine::EventSystem;
using engine::PointerEventData;

namespace {

// Shared by all recorders and longer-lived than a single test, so SetUp has to empty it.
std::vector<std::string> journal;

// Hears the three pointer events and notes each with the name of its own object, as in "down:a".
// The name is that of the handler's object, which need not be the one that was hit.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
public:
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }

private:
    void Note(const char* what) { journal.push_back(std::string(what) + ":" + GetGameObject().Name()); }
};

class EventSystemTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        journal.clear();
        a = AddImage("a", {-100, 0}, {100, 100});
        b = AddImage("b", {100, 0}, {100, 100});
        a->GetGameObject().AddComponent<Recorder>();
        b->GetGameObject().AddComponent<Recorder>();
    }
    // The flags in order: the pointer went down in this call, it is held, it went up in this call.
    // Down sets the first two, Hold just the second and Up just the third.
    static void Down(glm::vec2 p) { EventSystem::Current().ProcessPointer(p, true, true, false); }
    static void Hold(glm::vec2 p) { EventSystem::Current().ProcessPointer(p, false, true, false); }
    static void Up(glm::vec2 p) { EventSystem::Current().ProcessPointer(p, false, false, true); }
    static void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
    }

    // With a width of 100, a spans -150 to -50 and b spans 50 to 150 from the centre, so the two
    // never overlap. The third point lies far above both.
    const glm::vec2 overA = uitest::FromCentre(-100, 0);
    const glm::vec2 overB = uitest::FromCentre(100, 0);
    const glm::vec2 overNothing = uitest::FromCentre(0, 400);
    engine::UiImage* a = nullptr;
    engine::UiImage* b = nullptr;
};

using Journal = std::vector<std::string>;

TEST_F(EventSystemTest, PressAndReleaseSendDownUpAndClick) {
    Down(overA);
    EXPECT_EQ(EventSystem::Current().PressedObject(), &a->GetGameObject());
    Hold(overA);
    Up(overA);
    EXPECT_EQ(journal, (Journal{"down:a", "up:a", "click:a"}));
    EXPECT_EQ(EventSystem::Current().PressedObject(), nullptr);
}

TEST_F(EventSystemTest, ReleaseElsewhereSendsUpToThePressedElementWithoutClick) {
    Down(overA);
    // The up event goes to a, which was pressed, and not to b under the pointer. A click needs the
    // release to land on the pressed element too.
    Up(overB);
    Down(overB);
    Up(overNothing);
    EXPECT_EQ(journal, (Journal{"down:a", "up:a", "down:b", "up:b"}));
}

TEST_F(EventSystemTest, NotificationsBubbleUpToTheNearestHandler) {
    // The icon covers the centre of a and has no recorder. The press hits the icon first and
    // climbs to its parent, so the journal reads as if a had been hit.
    AddImage("icon", {0, 0}, {20, 20}, &a->GetTransform());
    Tap(overA);
    EXPECT_EQ(journal, (Journal{"down:a", "up:a", "click:a"}));
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUI());
}

TEST_F(EventSystemTest, APressThatVanishesIsReleasedWithoutClick) {
    Down(overA);
    // No button is held and no release is reported. The system still ends the press with an up
    // event, so the handler is not left pressed, but sends no click.
    EventSystem::Current().ProcessPointer(overA, false, false, false);
    EXPECT_EQ(journal, (Journal{"down:a", "up:a"}));
}

TEST_F(EventSystemTest, PressOnNothingReachesNoHandler) {
    Tap(overNothing);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUI());
}

class ButtonTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        image = AddImage("button", {0, 0}, {200, 80});
        button = image->GetGameObject().AddComponent<engine::Button>();
        button->onClick.Subscribe([this] { ++clicks; });
    }
    void Tap() {
        // Press and release happen at the same point with no frame in between, so a click does not
        // depend on a frame being run.
        EventSystem::Current().ProcessPointer(uitest::FromCentre(0, 0), true, true, false);
        EventSystem::Current().ProcessPointer(uitest::FromCentre(0, 0), false, false, true);
    }

    engine::UiImage* image = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhileInteractable) {
    auto* group = image->GetGameObject().AddComponent<engine::CanvasGroup>();
    struct Case {
        const char* name;
        bool buttonOn, groupOn, enabled;
        int expectClicks;
    } cases[] = {
        {"interactable", true, true, true, 1},
        {"button off", false, true, true, 0},
        {"group off", true, false, true, 0},
        {"component disabled", true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        button->SetInteractable(c.buttonOn);
        group->SetInteractable(c.groupOn);
        button->SetEnabled(c.enabled);
        Tap();
        EXPECT_EQ(clicks, c.expectClicks);
        // The enabled flag is left out on purpose of the expectation: a disabled component still
        // counts as interactable, although it receives no click.
        EXPECT_EQ(button->IsInteractable(), c.buttonOn && c.groupOn);
    }
}

TEST_F(ButtonTest, TintsItsGraphicWhilePressedAndWhenDisabled) {
    // The resting and disabled tints are read after a frame. The pressed tint and the return from
    // it show at once, with no frame between.
    rt.Frame(1.0 / 60);
    EXPECT_EQ(image->TintColor(), button->NormalColor());
    EventSystem::Current().ProcessPointer(uitest::FromCentre(0, 0), true, true, false);
    EXPECT_EQ(image->TintColor(), button->PressedColor());
    EventSystem::Current().ProcessPointer(uitest::FromCentre(0, 0), false, false, true);
    EXPECT_EQ(image->TintColor(), button->NormalColor());
    image->GetGameObject().AddComponent<engine::CanvasGroup>()->SetInteractable(false);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(image->TintColor(), button->DisabledColor());
}

}  // namespace
