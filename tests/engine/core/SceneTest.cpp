/*
 * Scene loads and unloads are queued here and take effect when a frame is run, so the tests
 * compare the state before and after rt.Frame. The fixture registers two scenes and loads the
 * first; the second carries a probe whose journal shows when its callbacks ran. Weak Ref handles
 * tell whether an object outlived its scene, where a raw pointer could not be asked.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Runtime.h"

using engine::GameObject;
using probe::Journal;
using probe::Probe;

namespace {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is shared by the whole test program, so entries from earlier tests must go
        // before this one compares it.
        Journal().clear();
        rt.SetBuildList({{"main", [](engine::Scene&) { GameObject::Create("main-object"); }},
                         {"level1", [](engine::Scene&) {
                              // Frame callbacks are muted because an Update following Start in the
                              // same frame would replace "lvl.Start" as the last journal entry.
                              GameObject::Create("level-object")->AddComponent<Probe>("lvl")->logFrames = false;
                          }}});
        rt.LoadScene(0);
    }
    engine::Runtime rt;
};

TEST_F(SceneTest, AdditiveLoadCreatesAndEnablesAtEndOfFrameAndStartsNextFrame) {
    engine::AsyncOperation op = rt.LoadSceneAsync(1);
    EXPECT_FALSE(op.IsDone());
    EXPECT_EQ(rt.LoadedSceneCount(), 1u);
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(op.IsDone());
    ASSERT_EQ(rt.LoadedSceneCount(), 2u);
    EXPECT_EQ(rt.GetSceneAt(1)->BuildIndex(), 1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"lvl.Awake", "lvl.OnEnable"}));
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Journal().back(), "lvl.Start");
}

TEST_F(SceneTest, UnloadDestroysTheScenesObjectsButNotSurvivors) {
    rt.LoadSceneAsync(1);
    rt.Frame(1.0 / 60);
    engine::Scene* level = rt.GetSceneAt(1);
    // Created under the level's root, keeper belongs to the level although the first scene is the
    // active one.
    auto* keeper = GameObject::Create("keeper", &level->RootObjects().front()->GetTransform());
    // The handle is taken before the move, since afterwards this root is no longer in the level's
    // list.
    engine::Ref<GameObject> keeperRoot(level->RootObjects().front());
    engine::DontDestroyOnLoad(*keeper);  // moves its whole root tree
    auto* doomed = GameObject::Create("doomed");
    EXPECT_EQ(doomed->GetScene(), rt.GetSceneAt(0));  // new objects go to the active scene
    EXPECT_TRUE(rt.SetActiveScene(level));
    // The level is active now, so temp lands in it and must die with it, unlike the tree that was
    // moved out.
    engine::Ref<GameObject> temp(GameObject::Create("temp"));
    rt.UnloadSceneAsync(level);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(rt.LoadedSceneCount(), 1u);
    EXPECT_FALSE(temp);
    EXPECT_TRUE(keeperRoot);
    // Unloading the active scene hands that role to the remaining one. The survivors' place is not
    // counted as a loaded scene, so the count above is 1.
    EXPECT_EQ(rt.ActiveScene(), rt.GetSceneAt(0));
    EXPECT_NE(engine::FindObjectOfType<Probe>(), nullptr);  // the survivor's probe is still found
}

TEST_F(SceneTest, BadBuildIndexFailsCleanly) {
    engine::AsyncOperation op = rt.LoadSceneAsync(7);
    // The build list has two entries, so index 7 is refused at once: the operation is done without
    // waiting for a frame, and code that awaits it would not hang.
    EXPECT_TRUE(op.IsDone());
    rt.Frame(1.0 / 60);
    EXPECT_EQ(rt.LoadedSceneCount(), 1u);
}

TEST_F(SceneTest, ReparentingAcrossScenesMovesOwnership) {
    rt.LoadSceneAsync(1);
    rt.Frame(1.0 / 60);
    engine::Scene* main = rt.GetSceneAt(0);
    engine::Scene* level = rt.GetSceneAt(1);
    auto* child = GameObject::Create("child");
    auto* grandchild = GameObject::Create("grandchild", &child->GetTransform());
    // Both objects start in the active first scene. Moving the child under a root of the level
    // takes its whole subtree along, so the grandchild changes scene without being touched itself.
    child->GetTransform().SetParent(&level->RootObjects().front()->GetTransform());
    EXPECT_EQ(child->GetScene(), level);
    EXPECT_EQ(grandchild->GetScene(), level);
    engine::Ref<GameObject> g(grandchild);
    rt.UnloadSceneAsync(level);
    rt.Frame(1.0 / 60);
    EXPECT_FALSE(g);
    // Only main-object is left: the child gave up its place among the roots when it was
    // reparented.
    EXPECT_EQ(main->RootObjects().size(), 1u);
}

// A level reloaded all run long must not pile up scenes: each unloaded one is freed at the
// end of its frame, and what pointed into it reads empty. An unload queued twice in the same
// frame as a single load that unloads it anyway touches nothing freed (run it under ASan).
TEST_F(SceneTest, UnloadedScenesAreFreedAndHandlesToTheirObjectsReadEmpty) {
    // The baseline counts scenes still held in memory, which may differ from those loaded.
    // Comparing after every unload stops at the first round that leaves one behind.
    const std::size_t held = rt.HeldSceneCount();
    engine::Ref<GameObject> first;
    for (int i = 0; i < 200; ++i) {
        rt.LoadSceneAsync(1);
        rt.Frame(1.0 / 60);
        engine::Scene* level = rt.GetSceneAt(1);
        ASSERT_NE(level, nullptr);
        // Only the first round's object is kept, so the handle must still read empty after 199
        // more loads that may reuse its memory.
        if (i == 0) first = level->RootObjects().front();
        rt.UnloadSceneAsync(level);
        rt.Frame(1.0 / 60);
        ASSERT_EQ(rt.HeldSceneCount(), held) << "after load " << i;
    }
    EXPECT_FALSE(first);

    rt.LoadSceneAsync(1);
    rt.Frame(1.0 / 60);
    engine::Scene* level = rt.GetSceneAt(1);
    // The single load already removes the level, and the explicit unload names the same scene. Its
    // operation must still complete, and the new level takes the place of the first scene, which
    // brings the held count back to the baseline.
    rt.LoadSceneAsync(1, engine::LoadSceneMode::Single);
    engine::AsyncOperation unload = rt.UnloadSceneAsync(level);
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(unload.IsDone());
    ASSERT_EQ(rt.LoadedSceneCount(), 1u);
    EXPECT_EQ(rt.GetSceneAt(0)->BuildIndex(), 1);
    EXPECT_EQ(rt.HeldSceneCount(), held);
}

}  // namespace
