#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputPump.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::Key;

class InputPumpTest : public ::testing::Test {
protected:
    // One frame, then what Input says about the pointer: down, held, up.
    std::string Step() {
        rt.Frame(1.0 / 60);
        return std::string(Input::PointerDown() ? "D" : "-") + (Input::PointerHeld() ? "H" : "-") +
               (Input::PointerUp() ? "U" : "-");
    }
    engine::Runtime rt;
    engine::InputPump& pump = engine::InputPump::Current();
};

TEST_F(InputPumpTest, AQuickTapIsSeenOnTwoFramesAndLaterEventsWait) {
    pump.Push(InputEvent::PointerDownAt({10, 20}));
    pump.Push(InputEvent::PointerUpAt({10, 20}));
    pump.Push(InputEvent::PointerDownAt({30, 40}));
    pump.Push(InputEvent::PointerMoveTo({50, 60}));
    // Four events are queued, but the release may not share a frame with its press. It waits for
    // the second frame, and the press behind it waits for the third.
    EXPECT_EQ(Step(), "DH-");
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(10, 20));
    EXPECT_EQ(Step(), "--U");
    EXPECT_EQ(Step(), "DH-");
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(50, 60));
    // The third frame takes both the press at (30, 40) and the move to (50, 60). The delta is
    // measured from the previous frame's position: (50, 60) - (10, 20) = (40, 40).
    EXPECT_EQ(Input::PointerDelta(), glm::vec2(40, 40));
    EXPECT_EQ(Step(), "-H-");
    EXPECT_EQ(pump.PendingCount(), 0u);
}

TEST_F(InputPumpTest, ScheduledEventsRunAtTheirFrame) {
    // The tap presses on frame 3 and releases on frame 4.
    pump.ScheduleTap(3, {100, 200});
    pump.Schedule(2, InputEvent::KeyPress(Key::F1));
    pump.Schedule(4, InputEvent::KeyRelease(Key::F1));
    std::vector<std::string> pointer;
    std::vector<std::string> key;
    for (int frame = 1; frame <= 5; ++frame) {
        pointer.push_back(Step());
        key.push_back(std::string(Input::KeyDown(Key::F1) ? "D" : "-") + (Input::KeyHeld(Key::F1) ? "H" : "-") +
                      (Input::KeyUp(Key::F1) ? "U" : "-"));
    }
    EXPECT_EQ(pointer, (std::vector<std::string>{"---", "---", "DH-", "--U", "---"}));
    EXPECT_EQ(key, (std::vector<std::string>{"---", "DH-", "-H-", "--U", "---"}));
    EXPECT_FALSE(Input::KeyHeld(Key::F2));
}

TEST_F(InputPumpTest, RepeatedPressesOfAHeldKeyOrPointerChangeNothing) {
    pump.Push(InputEvent::KeyPress(Key::Space));
    pump.Push(InputEvent::PointerUpAt({5, 5}));  // not down: only moves the pointer
    Step();
    pump.Push(InputEvent::KeyPress(Key::Space));
    pump.Push(InputEvent::Typed("ab"));
    pump.Push(InputEvent::ScrollBy(2.0f));
    EXPECT_EQ(Step(), "---");
    EXPECT_FALSE(Input::KeyDown(Key::Space));
    EXPECT_TRUE(Input::KeyHeld(Key::Space));
    EXPECT_EQ(Input::TypedText(), "ab");
    EXPECT_FLOAT_EQ(Input::ScrollDelta(), 2.0f);
    // Typed text and scroll belong to one frame, so a further frame without events must clear
    // them.
    Step();
    EXPECT_TRUE(Input::TypedText().empty());
    EXPECT_FLOAT_EQ(Input::ScrollDelta(), 0.0f);
}

TEST_F(InputPumpTest, ATapOnAButtonClicksIt) {
    engine::Canvas* canvas = engine::Canvas::Create("ui");
    auto* rect = engine::RectTransform::Create("button", &canvas->GetTransform());
    rect->SetSizeDelta({200, 100});
    rect->GetGameObject().AddComponent<engine::UiImage>();
    auto* button = rect->GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    pump.ScheduleTap(2, {360, 640});
    pump.ScheduleTap(5, {20, 20});  // beside the button
    // The second tap is pressed on frame 5 and released on frame 6, so seven frames play both taps
    // to the end.
    for (int i = 0; i < 7; ++i) Step();
    EXPECT_EQ(clicks, 1);
}

// Space and the south button stand in for a finger: holding either holds the pointer at the
// anchor, the last one let go lifts it, and Left/Right or the stick slide it while it is held.
TEST_F(InputPumpTest, KeysAndPadButtonsStandInForAFinger) {
    engine::StandInFinger finger;
    finger.pressKeys = {Key::Space};
    finger.pressButtons = {engine::PadButton::South};
    finger.leftKeys = {Key::Left};
    finger.rightKeys = {Key::Right};
    finger.anchor = {0.5f, 0.25f};
    finger.speed = 600.0f;
    pump.SetStandInFinger(finger);

    pump.Push(InputEvent::KeyPress(Key::Space));
    EXPECT_EQ(Step(), "DH-");
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(360, 320));
    EXPECT_TRUE(Input::PointerFromKeys());
    pump.Push(InputEvent::KeyPress(Key::Right));
    Step();
    EXPECT_FLOAT_EQ(Input::PointerPosition().x, 370.0f);  // 600 pixels a second for 1/60 s
    pump.Push(InputEvent::KeyRelease(Key::Right));
    pump.Push(InputEvent::PadPress(engine::PadButton::South));
    pump.Push(InputEvent::PadAxisTo(engine::PadAxis::LeftX, -1.0f));
    pump.Push(InputEvent::KeyRelease(Key::Space));
    EXPECT_EQ(Step(), "-H-");  // the pad still holds it
    EXPECT_FLOAT_EQ(Input::PointerPosition().x, 360.0f);
    pump.Push(InputEvent::PointerUpAt({50, 50}));  // a mouse let go elsewhere: the pad's finger stays down
    EXPECT_EQ(Step(), "-H-");
    pump.Push(InputEvent::PadRelease(engine::PadButton::South));
    EXPECT_EQ(Step(), "--U");
    EXPECT_FALSE(Input::PointerFromKeys());

    // A press and release within one frame are still two frames for the pointer.
    pump.Push(InputEvent::KeyPress(Key::Space));
    pump.Push(InputEvent::KeyRelease(Key::Space));
    EXPECT_EQ(Step(), "DH-");
    EXPECT_EQ(Step(), "--U");

    // The mouse's own press is the mouse's: Space neither lifts nor moves it.
    pump.Push(InputEvent::PointerDownAt({100, 100}));
    Step();
    pump.Push(InputEvent::KeyPress(Key::Space));
    pump.Push(InputEvent::KeyRelease(Key::Space));
    EXPECT_EQ(Step(), "-H-");
    EXPECT_EQ(Step(), "-H-");
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(100, 100));
}

TEST_F(InputPumpTest, PadButtonsAxesAndFocusAreThisFramesState) {
    pump.Push(InputEvent::PadPress(engine::PadButton::Start));
    pump.Push(InputEvent::PadAxisTo(engine::PadAxis::LeftY, 0.5f));
    pump.Push(InputEvent::FocusChange(false));
    Step();
    EXPECT_TRUE(Input::PadDown(engine::PadButton::Start));
    EXPECT_TRUE(Input::PadHeld(engine::PadButton::Start));
    EXPECT_FLOAT_EQ(Input::PadAxisValue(engine::PadAxis::LeftY), 0.5f);
    EXPECT_FALSE(Input::HasFocus());
    EXPECT_TRUE(Input::FocusChanged());
    pump.Push(InputEvent::PadRelease(engine::PadButton::Start));
    Step();
    EXPECT_TRUE(Input::PadUp(engine::PadButton::Start));
    EXPECT_FALSE(Input::PadHeld(engine::PadButton::Start));
    EXPECT_FALSE(Input::FocusChanged());
    EXPECT_FALSE(Input::HasFocus());
    pump.Push(InputEvent::FocusChange(true));
    Step();
    EXPECT_TRUE(Input::HasFocus());
}

// Losing the focus pauses: the clocks stand still and no component runs; the next press ends
// the pause and goes no further, so it starts nothing.
TEST_F(InputPumpTest, LosingTheFocusPausesUntilAPressThatGoesNoFurther) {
    struct Counter : engine::Component {
        void Update() override { ++updates; }
        int updates = 0;
    };
    auto* counter = engine::GameObject::Create("counter")->AddComponent<Counter>();
    engine::Application::SetPauseOnFocusLoss(true);
    Step();
    pump.Push(InputEvent::FocusChange(false));
    Step();
    ASSERT_TRUE(engine::Application::Paused());
    const int updates = counter->updates;
    const double clock = engine::Time::UnscaledTime();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(counter->updates, updates);
    EXPECT_EQ(engine::Time::UnscaledTime(), clock);

    pump.Push(InputEvent::FocusChange(true));
    Step();
    EXPECT_TRUE(engine::Application::Paused());  // the focus alone does not resume: a press does
    pump.Push(InputEvent::PointerDownAt({10, 10}));
    EXPECT_EQ(Step(), "-H-");
    EXPECT_FALSE(engine::Application::Paused());
    EXPECT_EQ(counter->updates, updates + 1);
}

}  // namespace
