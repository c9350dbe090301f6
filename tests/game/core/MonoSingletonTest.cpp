/*
 * Checks which component a MonoSingleton type hands out as its instance. The tests go from no
 * instance, to two in one scene, to one replaced across a scene change, and Frames lets the queued
 * destroys and loads happen before the instance is read again.
 */
#include <gtest/gtest.h>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/core/MonoSingleton.h"

namespace {

using engine::GameObject;

class Service : public MonoSingleton<Service> {};

using MonoSingletonTest = gametest::GameTest;

TEST_F(MonoSingletonTest, NoInstanceReadsEmptyUntilOneIsCreated) {
    EXPECT_EQ(Service::Instance(), nullptr);
    auto* service = GameObject::Create("service")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), service);
}

TEST_F(MonoSingletonTest, LatestCreatedWinsAndADestroyedOneIsLookedUpAgain) {
    auto* first = GameObject::Create("first")->AddComponent<Service>();
    auto* second = GameObject::Create("second")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), second);
    engine::Destroy(&second->GetGameObject());
    Frames(1);
    EXPECT_EQ(Service::Instance(), first) << "the registered one is gone: the search finds the other";
}

TEST_F(MonoSingletonTest, AfterItsSceneIsUnloadedTheNextScenesInstanceIsFound) {
    auto level = [](engine::Scene&) { GameObject::Create("service")->AddComponent<Service>(); };
    rt.SetBuildList({{"main", nullptr}, {"a", level}, {"b", level}});
    rt.LoadScene(0);
    rt.LoadSceneAsync(1);
    Frames(1);
    Service* inA = Service::Instance();
    ASSERT_NE(inA, nullptr);
    EXPECT_EQ(inA->GetGameObject().GetScene()->BuildIndex(), 1);
    // The unload and the next load are both requested before a frame runs, and Instance() is not
    // asked in between, so the lookup must get past the instance from scene 1 by itself.
    rt.UnloadSceneAsync(rt.GetSceneAt(1));
    rt.LoadSceneAsync(2);
    Frames(1);
    Service* inB = Service::Instance();
    ASSERT_NE(inB, nullptr);
    EXPECT_EQ(inB->GetGameObject().GetScene()->BuildIndex(), 2);
}

}  // namespace
