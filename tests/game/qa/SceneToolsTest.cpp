// The small scene tools: the hierarchy divider lets go of its children, and the turning
// decoration turns by its whole value, beyond full turns, again and again when looping.

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ObjectRotateControl.h"
#include "game/core/Spliter.h"

namespace {

// Uses the base fixture as it stands; each test registers its own one-scene build list and loads
// it.
class SceneToolsTest : public gametest::GameTest {};

// The divider stands at (5, 0, 0) and the car at local (1, 2, 3), so the car's world position is
// (6, 2, 3). Letting it go must keep that sum; keeping the local values instead would move it to
// (1, 2, 3).
TEST_F(SceneToolsTest, TheDividerLetsItsChildrenGoToTheTopKeepingTheirPlace) {
    rt.SetBuildList({{"main", [](engine::Scene&) {
                          engine::GameObject* divider = engine::GameObject::Create("--- Cars ---");
                          divider->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
                          divider->AddComponent<Spliter>();
                          engine::GameObject* car = engine::GameObject::Create("Car", &divider->GetTransform());
                          car->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
                          engine::GameObject::Create("Truck", &divider->GetTransform());
                      }}});
    engine::Scene& scene = rt.LoadScene(0);
    Frames(1);
    engine::GameObject* divider = scene.RootObjects().front();
    EXPECT_EQ(divider->GetTransform().ChildCount(), 0u);
    // An ASSERT, because the next lines index the second root. The freed children follow the
    // divider in the root list, which therefore stays at the front.
    ASSERT_EQ(scene.RootObjects().size(), 3u);
    engine::GameObject* car = scene.RootObjects()[1];
    EXPECT_EQ(car->Name(), "Car");
    EXPECT_EQ(car->GetTransform().Position(), glm::vec3(6.0f, 2.0f, 3.0f));

    // A child added after the first release shows that the divider goes on checking.
    engine::GameObject::Create("Late", &divider->GetTransform());
    Frames(1);
    EXPECT_EQ(divider->GetTransform().ChildCount(), 0u) << "every frame, not only the first";
}

class DecorationTest : public gametest::GameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DecorationTest, TurnsByItsWholeValueAndLoopsWhenAsked) {
    const bool loop = GetParam();
    rt.SetBuildList({{"main", [loop](engine::Scene&) {
                          auto* turn = engine::GameObject::Create("Windmill")->AddComponent<ObjectRotateControl>();
                          turn->_rotateValue = {0.0f, 720.0f, 0.0f};
                          turn->_rotateSpeed = 1.0f;
                          turn->_isLoop = loop;
                      }}});
    engine::Scene& scene = rt.LoadScene(0);
    auto* turn = scene.RootObjects().front()->GetComponent<ObjectRotateControl>();
    // 720 degrees in one second is 12 degrees a frame at 60 frames a second, so 15 frames give
    // 180. The tolerance of 8 is smaller than one frame's step.
    Frames(15);  // a quarter of the time: half of one of the two whole turns
    EXPECT_NEAR(turn->GetTransform().LocalEulerAngles().y, 180.0f, 8.0f) << "720 degrees is two turns, not none";
    // 75 frames in all are 1.25 seconds, past the end of a single run, so only a looping turn can
    // still be active.
    Frames(60);
    EXPECT_EQ(turn->Turn().IsActive(), loop);
}

INSTANTIATE_TEST_SUITE_P(OnceOrLooping, DecorationTest, ::testing::Bool());

}  // namespace
