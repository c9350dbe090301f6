/*
 * Checks tweens that drive transforms: moves in world and local space, scaling, rotation by the
 * short arc or by whole turns, and shakes and punches. Each transform test creates objects in the
 * fixture's runtime, starts tweens, steps frames and reads the transform back. Final local values
 * are mostly compared exactly, while results that pass through a parent or an angle conversion get
 * a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TransformTweens.h"

using engine::Ease;
using engine::GameObject;
using engine::Transform;
namespace Tween = engine::Tween;

namespace {

class TransformTweensTest : public tweentest::TweenTest {
protected:
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->GetTransform();
    }
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Angle in degrees between two rotations.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // The dot product of two unit quaternions is the cosine of half the angle. Taking abs treats q
    // and -q as the same rotation, and min stops a value rounded above 1 from making acos return
    // NaN.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

TEST_F(TransformTweensTest, WorldAndLocalMovesUnderAParent) {
    Transform& parent = Make("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale(glm::vec3(2.0f));
    Transform& world = Make("world", &parent);
    Transform& local = Make("local", &parent);
    Tween::Move(world, {0, 4, 0}, 0.5f);
    Tween::MoveLocal(local, {0, 4, 0}, 0.5f).SetEase(Ease::OutBounce);
    Seconds(0.5);
    // The world move has to undo the parent: its local position ends at (-5, 2, 0), since (0 - 10)
    // / 2 = -5 and 4 / 2 = 2.
    ExpectNear(world.Position(), {0, 4, 0});
    EXPECT_EQ(local.LocalPosition(), glm::vec3(0, 4, 0));
    // The local target is doubled by the parent's scale and shifted by 10.
    ExpectNear(local.Position(), {10, 8, 0});
}

TEST_F(TransformTweensTest, AxisMovesRunSideBySide) {
    Transform& t = Make("t");
    t.SetLocalPosition({1, 2, 3});
    // Each axis tween may write its own component only. If one wrote back a whole position
    // remembered from its start, it would undo the other.
    Tween::MoveX(t, 5.0f, 1.0f);
    Tween::MoveLocalY(t, -2.0f, 0.5f);
    Seconds(1.0);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(5, -2, 3));
    Tween::MoveZ(t, 0.0f, 0.5f);
    // The delay makes the two z moves take turns: 3 to 0 in the first half second, then on to 9.
    Tween::MoveLocalZ(t, 9.0f, 0.5f).SetDelay(0.5f);
    Seconds(1.0);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(5, -2, 9));
}

TEST_F(TransformTweensTest, ScaleFromJumpsThenGrows) {
    Transform& t = Make("t");
    Tween::Scale(t, 1.0f, 1.0f).SetEase(Ease::OutElastic).From(0.25f);
    // From writes the start value at once, before any frame has run.
    EXPECT_EQ(t.LocalScale(), glm::vec3(0.25f));
    Seconds(1.0);
    EXPECT_EQ(t.LocalScale(), glm::vec3(1.0f));
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortWay) {
    Transform& t = Make("t");
    t.SetLocalEulerAngles({0, 350, 0});
    Tween::Rotate(t, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    // Halfway along the short 20-degree arc is yaw 0, not 180.
    EXPECT_LT(AngleBetween(t.Rotation(), glm::quat(1, 0, 0, 0)), 0.1f);
    Seconds(0.5);
    EXPECT_LT(AngleBetween(t.Rotation(), Transform::FromEuler({0, 10, 0})), 0.01f);

    // The axis is normalised because angleAxis gives a unit quaternion only for a unit axis.
    const glm::quat target = glm::angleAxis(glm::radians(120.0f), glm::normalize(glm::vec3(1, 1, 0)));
    Tween::RotateLocalQuaternion(t, target, 0.5f);
    Seconds(0.5);
    EXPECT_EQ(t.LocalRotation(), target);
}

TEST_F(TransformTweensTest, BeyondThreeSixtyRelativeSpinCountsWholeTurns) {
    Transform& t = Make("t");
    t.SetLocalEulerAngles({0, 30, 0});
    // Relative adds the 720 degrees to the starting yaw of 30, which makes 360 degrees a second
    // over the 2 seconds of a loop.
    auto spin = Tween::RotateLocal(t, {0, 720, 0}, 2.0f, engine::RotateMode::FastBeyond360)
                    .SetEase(Ease::Linear)
                    .SetRelative()
                    .SetLoops(-1);
    Seconds(0.25);
    EXPECT_NEAR(t.LocalEulerAngles().y, 120.0f, 0.5f);  // a quarter turn in a quarter second
    Seconds(0.5);
    // 0.75 seconds in: 30 + 270.
    EXPECT_NEAR(t.LocalEulerAngles().y, 300.0f, 0.5f);
    // Completes the loop after two whole turns, so the yaw reads 30 again although the spin goes
    // on.
    Seconds(1.25);
    EXPECT_NEAR(t.LocalEulerAngles().y, 30.0f, 0.5f);
    EXPECT_TRUE(spin.IsActive());
}

TEST_F(TransformTweensTest, ShakeRotationStaysWithinStrengthAndEndsWhereItBegan) {
    Transform& t = Make("t");
    // A start other than the identity shows that the shake returns to where it began and not to
    // zero rotation.
    const glm::quat start = Transform::FromEuler({10, 20, 0});
    t.SetLocalRotation(start);
    float widest = 0.0f;
    Tween::ShakeRotation(t, 1.0f, {0, 0, 15}, 10, 90.0f, true).OnUpdate([&] {
        // Multiplying by the inverse of the start removes the 10 and 20 degree tilt and leaves the
        // shake's own offset, which may be on z alone.
        const glm::vec3 off = glm::degrees(glm::eulerAngles(glm::inverse(start) * t.LocalRotation()));
        EXPECT_NEAR(off.x, 0.0f, 1e-2f);
        EXPECT_NEAR(off.y, 0.0f, 1e-2f);
        EXPECT_LE(std::abs(off.z), 15.0f + 1e-3f);
        widest = std::max(widest, std::abs(off.z));
    });
    Seconds(1.0);
    // A shake that never moved would pass the limits above, so some real swing is required.
    EXPECT_GT(widest, 5.0f);
    EXPECT_EQ(t.LocalRotation(), start);
}

TEST_F(TransformTweensTest, ShakesReplayFromTheSameSeed) {
    auto path = [] {
        // Reseeding inside the lambda gives both calls the same random numbers; otherwise the
        // second would continue the first one's stream.
        engine::Random::Seed(42);
        return engine::ShakeTween::ShakePath(0.5f, {20, 20, 20}, 12, 90.0f, true);
    };
    const auto a = path();
    const auto b = path();
    // Half a second at 12 swings a second gives 6 points.
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a, b);
    // Swings alternate roughly back and forth, and fade toward the end.
    for (std::size_t i = 1; i < a.size(); ++i) EXPECT_LT(glm::dot(a[i], a[i - 1]), 1e-3f);
    EXPECT_GT(glm::length(a.front()), glm::length(a.back()));
}

TEST_F(TransformTweensTest, PunchSwingsTowardThePunchFirstThenSettles) {
    Transform& t = Make("t");
    t.SetLocalPosition({1, 1, 1});
    bool first = true;
    Tween::PunchPosition(t, {0, 2, 0}, 0.5f, 10, 0.5f).OnUpdate([&] {
        // The callback runs again on later frames, so the flag limits the direction check to the
        // first update.
        if (first) {
            EXPECT_GT(t.LocalPosition().y, 1.0f);
        }
        first = false;
        // The start of 1 plus the full punch of 2 is the highest point allowed.
        EXPECT_LE(t.LocalPosition().y, 3.0f + 1e-4f);
        EXPECT_GE(t.LocalPosition().y, 1.0f - 1.0f - 1e-4f);  // swings back by at most half
    });
    Tween::PunchRotation(t, {0, 0, 30}, 0.5f);
    Tween::ShakeScale(t, 0.5f, {0.2f, 0.2f, 0.2f});
    Seconds(0.5);
    // The three effects run at once on position, rotation and scale, and each must put its own
    // property back exactly.
    EXPECT_EQ(t.LocalPosition(), glm::vec3(1, 1, 1));
    EXPECT_EQ(t.LocalRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(t.LocalScale(), glm::vec3(1, 1, 1));
}

}  // namespace
