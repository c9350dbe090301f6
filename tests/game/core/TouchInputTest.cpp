// Touch input on the input surface: presses become OnTouch and OnRelease only while a main
// camera exists, a second UI element under the finger means the UI, and the movement from
// press to release is classified into one of eight directions.

#include <gtest/gtest.h>

#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/platform/InputPump.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/InputHelper.h"
#include "game/core/InputSystem.h"
#include "game/core/SwipeSystem.h"

namespace {

using engine::InputEvent;
using engine::InputPump;

// One row of the direction table: a movement from press to release, with y growing upwards, and
// the direction expected for it.
struct SwipeCase {
    glm::vec2 delta;
    SwipeDirection direction;
};

// GoogleTest finds this overload through the namespace of SwipeCase and prints the movement in
// failure messages instead of raw bytes, so it must stay beside the type.
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << "(" << c.delta.x << ", " << c.delta.y << ")"; }

class SwipeDirections : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeDirections, MovementGivesItsDirection) {
    EXPECT_EQ(SwipeSystem::GetDirection(GetParam().delta), GetParam().direction);
}

// (-90, 30) is 18.4 degrees off the horizontal and still Left, while (100, 60) at 31.0 degrees is
// already UpRight. A slight slant does not make a swipe diagonal; the rows leave the exact edge
// between the two open.
INSTANTIATE_TEST_SUITE_P(
    Moves, SwipeDirections,
    ::testing::Values(SwipeCase{{100, 100}, SwipeDirection::UpRight}, SwipeCase{{100, 10}, SwipeDirection::Right},
                      SwipeCase{{100, 60}, SwipeDirection::UpRight}, SwipeCase{{0, -50}, SwipeDirection::Down},
                      SwipeCase{{0, 0}, SwipeDirection::None}, SwipeCase{{-5, 80}, SwipeDirection::Up},
                      SwipeCase{{-90, 30}, SwipeDirection::Left}, SwipeCase{{-70, 60}, SwipeDirection::UpLeft},
                      SwipeCase{{-40, -50}, SwipeDirection::DownLeft}, SwipeCase{{60, -40}, SwipeDirection::DownRight}));

class TouchInput : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        InputPump::Current();
        canvas = engine::Canvas::Create("canvas");
        surface = Element("surface");
        // The surface covers the whole canvas, so a press anywhere reaches it unless another
        // element lies above.
        surface->FillParent();
        input = surface->GetGameObject().AddComponent<InputSystem>();
        swipes = surface->GetGameObject().AddComponent<SwipeSystem>();
        // Both events go into one journal, so a test can check their order as well as their
        // number.
        input->OnTouch.Subscribe([this] { journal.push_back("touch"); });
        input->OnRelease.Subscribe([this] { journal.push_back("release"); });
        swipes->OnSwipe.Subscribe([this](SwipeData d) { swiped.push_back(d); });
    }
    // Adds an element with an image directly under the canvas. One created later lies above the
    // earlier ones, which is how the button gets in front of the surface.
    engine::RectTransform* Element(const char* name) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, &canvas->GetTransform());
        rect->GetGameObject().AddComponent<engine::UiImage>();
        return rect;
    }
    // Kept out of SetUp because one test needs presses from before a main camera exists.
    void Camera() {
        engine::GameObject* camera = engine::GameObject::Create("camera");
        camera->SetTag(engine::Camera::MainCameraTag);
        camera->AddComponent<engine::Camera>();
    }
    // Runs a frame after each event, so that press, movement and release arrive in separate
    // frames. From (100, 100) to (200, 200) the finger passes (150, 150).
    void Swipe(glm::vec2 from, glm::vec2 to) {
        InputPump::Current().Push(InputEvent::PointerDownAt(from));
        Frames(1);
        InputPump::Current().Push(InputEvent::PointerMoveTo((from + to) * 0.5f));
        Frames(1);
        InputPump::Current().Push(InputEvent::PointerUpAt(to));
        Frames(1);
    }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* surface = nullptr;
    InputSystem* input = nullptr;
    SwipeSystem* swipes = nullptr;
    std::vector<std::string> journal;
    std::vector<SwipeData> swiped;
};

TEST_F(TouchInput, PressesCountOnlyOnceThereIsAMainCameraAndASwipeReportsItsEnds) {
    Frames(1);
    Swipe({100, 100}, {200, 200});
    EXPECT_TRUE(journal.empty()) << "without a main camera presses are ignored";
    EXPECT_FALSE(input->IsCameraIncluded());

    // The input component has already run without a camera here, so it must look again and not
    // settle on its first failed search.
    Camera();
    Swipe({100, 100}, {200, 200});
    EXPECT_TRUE(input->IsCameraIncluded()) << "found again once one exists";
    EXPECT_EQ(journal, (std::vector<std::string>{"touch", "release"}));
    ASSERT_EQ(swiped.size(), 1u);
    EXPECT_EQ(swiped[0].StartPosition, glm::vec2(100, 100));
    EXPECT_EQ(swiped[0].EndPosition, glm::vec2(200, 200));
    EXPECT_EQ(swiped[0].Direction, SwipeDirection::UpRight);

    Swipe({300, 300}, {300, 300});
    // A press without movement is still reported; listeners have to expect None.
    ASSERT_EQ(swiped.size(), 2u);
    EXPECT_EQ(swiped[1].Direction, SwipeDirection::None) << "a press and release at one pixel has no direction";

    swipes->SetEnabled(false);
    Swipe({300, 300}, {100, 300});
    EXPECT_EQ(swiped.size(), 2u) << "a disabled swipe system has let go of the input";
}

TEST_F(TouchInput, AButtonAboveTheSurfaceTakesThePressAndCountsAsUi) {
    Camera();
    engine::RectTransform* button = Element("button");
    button->SetSizeDelta({200, 200});
    Frames(1);
    // This point lies on the button and on the surface behind it, while the release point (50, 50)
    // lies on the surface alone.
    const glm::vec2 centre{360, 640};
    InputPump::Current().Push(InputEvent::PointerDownAt(centre));
    Frames(1);
    // The surface itself is a UI element, so a single hit must not count as UI, or every press
    // would.
    EXPECT_TRUE(InputHelper::IsPointerOverUIObject()) << "the surface and the button";
    EXPECT_TRUE(journal.empty()) << "the press went to the button's element";
    InputPump::Current().Push(InputEvent::PointerUpAt({50, 50}));
    Frames(1);
    EXPECT_FALSE(InputHelper::IsPointerOverUIObject()) << "only the surface";
}

TEST_F(TouchInput, GetInputGivesTheMovementWhileHeldAndNothingAfterTheRelease) {
    // No main camera is created in this test: GetInput gives the movement even while OnTouch and
    // OnRelease would stay silent.
    InputPump::Current().Push(InputEvent::PointerDownAt({10, 10}));
    Frames(1);
    EXPECT_EQ(input->GetInput(), glm::vec2(0, 0));
    InputPump::Current().Push(InputEvent::PointerMoveTo({40, 30}));
    Frames(1);
    // (40, 30) minus the press point (10, 10).
    EXPECT_EQ(input->GetInput(), glm::vec2(30, 20));
    InputPump::Current().Push(InputEvent::PointerUpAt({40, 30}));
    Frames(1);
    // The release came at (40, 30), still (30, 20) away from the press, so zero cannot come from
    // the finger having gone back.
    EXPECT_EQ(input->GetInput(), glm::vec2(0, 0));
}

}  // namespace
