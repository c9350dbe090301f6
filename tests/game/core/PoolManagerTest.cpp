// Pools of ready-made copies: made inactive under a named holder, lent out first in, first
// out, prepared before they are activated, and returned at once or after scaled seconds.

#include <gtest/gtest.h>

#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/PoolGenerator.h"
#include "game/core/PoolManager.h"

namespace {

using engine::GameObject;

// Notes what it saw when it was prepared for reuse and when it was enabled.
class Probe : public PoolObject {
public:
    void OnObjectReuse() override {
        PoolObject::OnObjectReuse();
        activeAtReuse = GetGameObject().ActiveSelf();
    }
    void OnEnable() override { positionAtEnable = GetTransform().Position(); }
    // Starts as true so that the check for false also fails if OnObjectReuse never ran.
    bool activeAtReuse = true;
    glm::vec3 positionAtEnable{0.0f};
};

class PoolManagerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        manager = GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        GameObject* prefab = GameObject::CreatePrefab("Spark");
        original = prefab->AddComponent<Probe>();
        manager->CreatePool(*prefab, 3);
    }
    Probe* Reuse(glm::vec3 at = glm::vec3(0.0f)) { return manager->ReuseObject(*original, at, glm::quat(1, 0, 0, 0)); }
    // The holder is a child of the manager, named after the template plus " pool". It must exist
    // before this is called, because the result of Find is dereferenced.
    engine::Transform& Holder() const { return *manager->GetTransform().Find("Spark pool"); }

    PoolManager* manager = nullptr;
    Probe* original = nullptr;
};

TEST_F(PoolManagerTest, APoolIsItsSizeOfInactiveCopiesUnderAHolderAndIsMadeOnce) {
    ASSERT_NE(manager->GetTransform().Find("Spark pool"), nullptr);
    EXPECT_EQ(Holder().ChildCount(), 3u);
    for (engine::Transform* child : Holder().Children()) EXPECT_FALSE(child->GetGameObject().ActiveSelf());
    EXPECT_EQ(manager->IdleCount(original->GetGameObject()), 3);
    // Asking for 5 leaves both the 3 idle copies and the single holder as they were, so the first
    // size given to a template stands.
    manager->CreatePool(original->GetGameObject(), 5);
    EXPECT_EQ(manager->IdleCount(original->GetGameObject()), 3) << "a second pool for the template is ignored";
    EXPECT_EQ(manager->GetTransform().ChildCount(), 1u);
}

TEST_F(PoolManagerTest, CopiesAreLentFirstInFirstOutAndPreparedBeforeTheyRun) {
    Probe* first = Reuse({1, 2, 3});
    Probe* second = Reuse();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_NE(first, original);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first->activeAtReuse) << "prepared while still inactive";
    EXPECT_EQ(first->positionAtEnable, glm::vec3(1, 2, 3)) << "already placed when enabled";

    // With two of three copies lent, only the third is idle. Returning the first queues it behind
    // that one, so the next calls give the third, then the first, then null.
    first->Destroy();
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    Probe* third = Reuse();
    EXPECT_NE(third, first) << "the idle copy waiting longest goes first";
    EXPECT_NE(third, second);
    EXPECT_EQ(Reuse(), first);
    EXPECT_EQ(Reuse(), nullptr) << "every copy is lent out";

    first->Destroy();
    first->Destroy();
    EXPECT_EQ(manager->IdleCount(original->GetGameObject()), 1) << "a copy already back is not queued twice";
    GameObject* stranger = GameObject::CreatePrefab("Stranger");
    EXPECT_EQ(manager->ReuseObject(*stranger->AddComponent<Probe>(), nullptr), nullptr) << "no pool, nothing";
}

TEST_F(PoolManagerTest, ADelayedReturnCountsScaledSecondsAndASecondOneIsIgnored) {
    engine::Transform* parent = &GameObject::Create("parent")->GetTransform();
    Probe* copy = manager->ReuseObject(*original, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent(), parent);
    engine::Time::SetTimeScale(0.5f);
    copy->Destroy(2.0f);
    copy->Destroy(0.1f);
    // At 60 frames a second, 239 frames are 3.98 real seconds or 1.99 scaled ones, just short of
    // the 2 asked for; two more frames pass the mark. Had the second call counted, its 0.1 scaled
    // seconds would have ended after about 12 frames.
    Frames(239);
    EXPECT_TRUE(copy->GetGameObject().ActiveSelf()) << "2 scaled seconds are 4 real ones at half speed";
    Frames(2);
    EXPECT_FALSE(copy->GetGameObject().ActiveSelf());
    EXPECT_EQ(copy->GetTransform().Parent(), &Holder());
    EXPECT_EQ(manager->IdleCount(original->GetGameObject()), 3);
    // The other two copies were never lent, so they stand ahead of the returned one and have to be
    // taken first.
    Reuse();
    Reuse();
    ASSERT_EQ(Reuse(), copy) << "it went back to the end of the queue";
    EXPECT_FALSE(copy->destroyActivated) << "reuse clears the pending mark";
    copy->Destroy(0.1f);
    // The time scale is still 0.5, so 0.1 scaled seconds take 0.2 real ones, or 12 frames; 14
    // leave a small margin. The return happens only if the mark from the earlier loan was cleared.
    Frames(14);
    EXPECT_FALSE(copy->GetGameObject().ActiveSelf());
}

TEST_F(PoolManagerTest, TheGeneratorMakesItsPoolsOnItsFirstFrame) {
    GameObject* prefab = GameObject::CreatePrefab("Coin");
    auto* coin = prefab->AddComponent<Probe>();
    auto* generator = GameObject::Create("PoolGenerator")->AddComponent<PoolGenerator>();
    // The second row has no template: OnValidate must leave its name alone, and making the pools
    // must pass over it without failing.
    generator->pools = {{"", coin, 2}, {"", nullptr, 4}};
    generator->OnValidate();
    EXPECT_EQ(generator->pools[0].name, "Coin");
    EXPECT_EQ(generator->pools[1].name, "");
    // IdleCount answers -1 for a template that has no pool, which shows that neither adding the
    // generator nor OnValidate has made one yet.
    EXPECT_EQ(manager->IdleCount(*prefab), -1);
    Frames(1);
    EXPECT_EQ(manager->IdleCount(*prefab), 2);
}

}  // namespace
