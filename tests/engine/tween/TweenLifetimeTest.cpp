/*
 * Checks what becomes of running tweens and their handles when the object they move is destroyed,
 * when they are killed through an object or component, and when the runtime itself goes away. Each
 * test starts tweens, advances time with the fixture's Seconds, and then reads callback counters,
 * the handles and ActiveCount.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

using engine::GameObject;
namespace Tween = engine::Tween;

namespace {

class TweenLifetimeTest : public tweentest::TweenTest {};

TEST_F(TweenLifetimeTest, TweenDiesWithItsTargetWithoutCallingBack) {
    auto* go = GameObject::Create("box");
    int calls = 0;
    auto move = Tween::MoveLocal(go->GetTransform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++calls; });
    float bound = 0.0f;
    // This tween is built from bare lambdas, which name no object. SetTarget ties it to the box,
    // so that Destroy ends it along with the move.
    auto value = Tween::To([&] { return bound; }, [&](float v) { bound = v; }, 1.0f, 1.0f)
                     .SetTarget(*go)
                     .OnComplete([&] { ++calls; });
    Seconds(0.5);
    engine::Destroy(go);
    Seconds(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0u);
    move.Kill(true);  // the handle outlives both
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenLifetimeTest, KillTweensOfAnObjectCoversItsComponents) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    int completed = 0;
    Tween::MoveLocal(a->GetTransform(), {1, 0, 0}, 1.0f);
    Tween::Scale(a->GetTransform(), 2.0f, 1.0f);
    Tween::MoveLocal(b->GetTransform(), {1, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    Seconds(0.5);
    // Both tweens were started on a's transform, yet passing the object finds them. Passing b's
    // transform below finds just the one started there.
    EXPECT_EQ(Tween::KillTweensOf(*a), 2);
    const glm::vec3 held = a->GetTransform().LocalPosition();
    // With true the tween jumps from about halfway to x = 1 and calls OnComplete inside the call,
    // before another frame runs.
    EXPECT_EQ(Tween::KillTweensOf(b->GetTransform(), true), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(b->GetTransform().LocalPosition(), glm::vec3(1, 0, 0));
    Seconds(1.0);
    EXPECT_EQ(a->GetTransform().LocalPosition(), held);
    EXPECT_EQ(Tween::KillTweensOf(*a), 0);
}

TEST_F(TweenLifetimeTest, SequencePartOfADestroyedObjectDropsOutAndTheRestPlays) {
    auto* doomed = GameObject::Create("doomed");
    auto* kept = GameObject::Create("kept");
    int partCalls = 0;
    bool sequenceDone = false;
    Tween::NewSequence()
        .Append(Tween::MoveLocalX(doomed->GetTransform(), 3.0f, 0.5f).OnComplete([&] { ++partCalls; }))
        .Append(Tween::MoveLocalX(kept->GetTransform(), 3.0f, 0.5f))
        .OnComplete([&] { sequenceDone = true; });
    Seconds(0.25);
    engine::Destroy(doomed);
    Seconds(1.0);
    EXPECT_EQ(partCalls, 0);
    EXPECT_TRUE(sequenceDone);
    EXPECT_EQ(kept->GetTransform().LocalPosition().x, 3.0f);
}

TEST_F(TweenLifetimeTest, HandlesOutliveTheRuntime) {
    engine::Tweener handle;
    {
        engine::Runtime inner;
        // v goes out of scope before the runtime does, so neither the teardown nor the later
        // Kill(true) may call the lambdas that refer to it.
        float v = 0.0f;
        handle = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
        EXPECT_TRUE(handle.IsActive());
    }
    EXPECT_FALSE(handle.IsActive());
    handle.Kill(true);
}

}  // namespace
