/*
 * Pins down the order in which a Runtime calls components, from creation through frames to
 * destruction, and how it divides frame time into physics steps. Probe components write each call
 * they get to a shared Journal, and tests compare that list, often clearing it first to see one
 * stage alone. Frames advance only by explicit Frame calls with a chosen duration, so results do
 * not depend on the real clock. Later tests cover cloning of prefabs, where handles inside the
 * tree must point into the copy, as well as shutdown and lookup by type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Probe.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using engine::GameObject;
using engine::Runtime;
using probe::Journal;
using probe::Probe;

namespace {

// The Journal outlives a single test, so SetUp empties it or entries of an earlier test would show
// up in the comparisons. Quiet logging is also shared state and is turned back on afterwards.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        engine::Log::SetQuiet(true);
    }
    void TearDown() override { engine::Log::SetQuiet(false); }
    Runtime rt;
};

// Keeps the entries that begin with the prefix, in their order. The match is at the start only:
// "p.Update" does not pick up "p.LateUpdate", and "p." does not pick up "pp.Awake".
std::vector<std::string> Only(const std::vector<std::string>& all, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& s : all)
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
}

// The numbers given to the probes decide the order, across objects and regardless of creation
// order: -1, 0, 5. On load each component gets Awake and OnEnable together before the next one's
// turn, whereas in a frame every component finishes one phase before the next phase begins.
TEST_F(LifecycleTest, SceneLoadRunsCreationInExecutionOrderAndStartsNextFrame) {
    rt.SetBuildList({{"main", [](engine::Scene&) {
                          auto* a = GameObject::Create("a");
                          a->AddComponent<Probe>("late", 5);
                          a->AddComponent<Probe>("first", -1);
                          GameObject::Create("b")->AddComponent<Probe>("mid", 0);
                      }}});
    rt.LoadScene(0);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"first.Awake", "first.OnEnable", "mid.Awake", "mid.OnEnable",
                                                   "late.Awake", "late.OnEnable"}));
    Journal().clear();
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"first.Start", "mid.Start", "late.Start", "first.Update",
                                                   "mid.Update", "late.Update", "first.LateUpdate", "mid.LateUpdate",
                                                   "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringAFrameFirstUpdatesNextFrame) {
    struct Spawner : engine::Component {
        void Update() override {
            // Creating the child runs its Awake and OnEnable at once, inside this Update. The flag
            // keeps the second frame from spawning another one, which would add entries to the
            // Journal.
            if (!done) GameObject::Create("spawned")->AddComponent<Probe>("child");
            done = true;
        }
        bool done = false;
    };
    // A step of one second keeps physics out of the Journal: the two frames add up to only 1/30 s,
    // so no FixedUpdate falls due.
    rt.GetTime().fixedDeltaTime = 1.0;
    GameObject::Create("s")->AddComponent<Spawner>();
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    Journal().clear();
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child.Start", "child.Update", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenAndReactivationSkipsAwakeAndStart) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", &parent->GetTransform());
    auto* p = child->AddComponent<Probe>("c");
    // With logFrames off the per-frame calls stay out of the Journal, while Awake, OnEnable,
    // Start, OnDisable and OnDestroy are still written.
    p->logFrames = false;
    rt.Frame(1.0 / 60);
    Journal().clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is untouched by its parent; only its state in the hierarchy changes.
    // That is why reactivating the parent is enough to bring it back.
    EXPECT_TRUE(child->ActiveSelf());
    parent->SetActive(true);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedToInactiveObjectWakesOnActivation) {
    auto* go = GameObject::Create("go");
    go->SetActive(false);
    go->AddComponent<Probe>("p")->logFrames = false;
    EXPECT_TRUE(Journal().empty());
    go->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

// Awake depends on the object being active, OnEnable and Start on the component being enabled too.
// Start waits for the first frame after that, however many frames have passed since Awake.
TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabled) {
    auto* go = GameObject::Create("go");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>("p");
    p->logFrames = false;
    p->SetEnabled(false);
    go->SetActive(true);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake"}));
    p->SetEnabled(true);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start"}));
}

// Destroy only marks the object. Until the frame ends the raw pointer may still be used, as
// IsDestroying is here; after it, go and p dangle and only the Ref handles can be asked.
TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndEmptiesHandles) {
    auto* go = GameObject::Create("go");
    auto* p = go->AddComponent<Probe>("p");
    p->logFrames = false;
    engine::Ref<GameObject> handle(go);
    engine::Ref<Probe> probeHandle(p);
    rt.Frame(1.0 / 60);
    engine::Destroy(go);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(go->IsDestroying());
    rt.Frame(1.0 / 60);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(probeHandle);
    EXPECT_EQ(Only(Journal(), "p."), (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable",
                                                                "p.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    auto* go = GameObject::Create("go");
    engine::Ref<GameObject> handle(go);
    engine::Destroy(go, 0.5);
    // 29 frames come to 0.483 s, just short of the 0.5 s delay. The 30th lands on the limit, where
    // rounding could decide either way, so one more frame follows before the handle is expected to
    // be empty.
    for (int i = 0; i < 29; ++i) rt.Frame(1.0 / 60);
    EXPECT_TRUE(handle);
    rt.Frame(1.0 / 60);
    rt.Frame(1.0 / 60);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    auto* go = GameObject::Create("go");
    auto* p = go->AddComponent<Probe>("p");
    p->logFrames = false;
    // Destroyed before its first frame, the component still gets its Start in that frame, because
    // removal comes at the end of it.
    engine::Destroy(p);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(Only(Journal(), "p."), (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, FixedUpdateFollowsAccumulatedScaledTime) {
    auto* p = GameObject::Create("go")->AddComponent<Probe>("p");
    (void)p;
    rt.GetTime().fixedDeltaTime = 0.02;
    rt.Frame(0.0);  // Start
    Journal().clear();
    for (int i = 0; i < 60; ++i) rt.Frame(1.0 / 60);
    auto fixed = Only(Journal(), "p.FixedUpdate");
    // 60 frames of 1/60 s make one second, or 50 steps of 0.02 s. The tolerance of one allows for
    // rounding in the sum.
    EXPECT_NEAR(static_cast<double>(fixed.size()), 50.0, 1.0);
    Journal().clear();
    // At scale 0 no time is accumulated, and the remainder from before is less than a step, so
    // physics stops. Update still runs once for each frame.
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) rt.Frame(1.0 / 60);
    EXPECT_TRUE(Only(Journal(), "p.FixedUpdate").empty());
    EXPECT_EQ(Only(Journal(), "p.Update").size(), 10u);
}

TEST_F(LifecycleTest, LongFrameIsClampedAndStepsAreCapped) {
    GameObject::Create("go")->AddComponent<Probe>("p");
    rt.Frame(0.0);
    Journal().clear();
    rt.Frame(30.0);  // a debugger pause
    // Two limits apply to one huge frame: its delta is cut to maximumDeltaTime, and the steps it
    // may run are cut to maxStepsPerFrame.
    EXPECT_LE(Only(Journal(), "p.FixedUpdate").size(), static_cast<std::size_t>(rt.GetTime().maxStepsPerFrame));
    EXPECT_LE(rt.GetTime().deltaTime, rt.GetTime().maximumDeltaTime);
}

// Physics steps per frame follow the accumulated scaled time exactly: as many whole steps as it
// holds, up to maxStepsPerFrame; a part of a step waits for the next frame, and what lies beyond
// the cap is dropped, not paid back later.
TEST_F(LifecycleTest, EachFrameRunsEveryWholeStepItHoldsUpToTheCap) {
    struct Case {
        const char* name;
        double step;
        int cap;
        double timeScale;
        std::vector<double> frames;        // real seconds of each frame
        std::vector<std::uint64_t> steps;  // physics steps each frame runs
        std::vector<double> left;          // scaled seconds waiting after each frame
    };
    const double third = 1.0 / 30.0;
    // In the first case 1/30 s holds one step of 0.02 and leaves 1/75; the next frame makes
    // 0.0467, two steps and 1/150 left; the third makes 0.04, two steps and nothing left. If a
    // whole step remains after the cap, the entire remainder goes, its fraction included: with a
    // cap of one, the second frame holds 0.0467, runs one step and drops the other 0.0267, leaving
    // 0. Below a whole step it is kept, as 0.09 shows with 0.01 left.
    const std::vector<Case> cases = {
        {"30 fps against 0.02 s steps", 0.02, 4, 1.0, {third, third, third, third, third, third},
         {1, 2, 2, 1, 2, 2}, {1.0 / 75, 1.0 / 150, 0.0, 1.0 / 75, 1.0 / 150, 0.0}},
        {"four and a half steps keep the half", 0.02, 4, 1.0, {0.09, 0.01}, {4, 1}, {0.01, 0.0}},
        {"five steps at a cap of four drop the fifth", 0.02, 4, 1.0, {0.1, 0.01}, {4, 0}, {0.0, 0.01}},
        {"a cut frame is capped too", 0.02, 4, 1.0, {30.0}, {4}, {0.0}},
        {"a cap of one", 0.02, 1, 1.0, {third, third}, {1, 1}, {1.0 / 75, 0.0}},
        {"half speed", 0.02, 4, 0.5, {third, third, third}, {0, 1, 1}, {1.0 / 60, 1.0 / 75, 0.01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime for each case, so no leftover time or step count carries over.
        Runtime runtime;
        engine::TimeState& time = runtime.GetTime();
        time.fixedDeltaTime = c.step;
        time.maxStepsPerFrame = c.cap;
        time.timeScale = c.timeScale;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const std::uint64_t before = time.fixedStepCount;
            runtime.Frame(c.frames[i]);
            // Counting through fixedStepCount needs no component in the scene. Step counts must
            // match exactly; only the leftover has a tolerance, since these fractions have no
            // exact binary form.
            EXPECT_EQ(time.fixedStepCount - before, c.steps[i]) << "frame " << i + 1;
            EXPECT_NEAR(time.accumulator, c.left[i], 1e-9) << "frame " << i + 1;
        }
    }
}

// A handle to something inside the prefab's tree must lead to its counterpart in the copy, while
// one that points outside must keep its target. Holder has one of each, and a plain value that is
// simply copied.
TEST_F(LifecycleTest, InstantiateCopiesTreeAndRemapsInnerHandles) {
    struct Holder : engine::Component {
        engine::Ref<engine::Transform> inner;
        engine::Ref<engine::Transform> outer;
        int value = 0;
    };
    auto* outside = GameObject::Create("outside");
    auto* prefab = GameObject::CreatePrefab("car");
    auto* part = GameObject::Create("part", &prefab->GetTransform());
    part->GetTransform().SetLocalPosition({1, 2, 3});
    auto* h = prefab->AddComponent<Holder>();
    h->inner = &part->GetTransform();
    h->outer = &outside->GetTransform();
    h->value = 7;
    auto* prefabProbe = part->AddComponent<Probe>("pp");
    prefabProbe->logFrames = false;
    // The probe sits on an active part, yet nothing is logged: belonging to a prefab is enough to
    // hold back even Awake. The copy is an ordinary object and wakes inside Instantiate, as the
    // last check shows.
    EXPECT_TRUE(Journal().empty()) << "prefabs never run";

    GameObject* copy = engine::Instantiate(*prefab);
    auto* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->value, 7);
    ASSERT_TRUE(ch->inner);
    EXPECT_NE(ch->inner.Get(), &part->GetTransform());
    // Differing from the prefab's part is not enough: the parent check proves that the handle
    // leads into this very copy.
    EXPECT_EQ(ch->inner->Parent(), &copy->GetTransform());
    EXPECT_EQ(ch->outer.Get(), &outside->GetTransform());
    EXPECT_EQ(ch->inner->LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"pp.Awake", "pp.OnEnable"}));
}

TEST_F(LifecycleTest, HandlesCopiedThroughTemporariesAndGrowingListsSurviveAClone) {
    // A copy constructor that passes handles through a temporary and a growing vector: the
    // handles move in memory while the clone runs, and only the final ones are re-pointed.
    struct Parts : engine::Component {
        // Declaring the copy constructor removes the implicit default one, which AddComponent
        // needs to make the first instance.
        Parts() = default;
        Parts(const Parts& other) : engine::Component(other) {
            for (const auto& p : other.parts) {
                engine::Ref<engine::Transform> temporary = p;
                // No room is reserved, so the vector reallocates as it grows and moves the handles
                // already in it.
                parts.push_back(temporary);
            }
            first = other.first;
        }
        std::vector<engine::Ref<engine::Transform>> parts;
        engine::Ref<engine::Transform> first;
    };
    auto* prefab = GameObject::CreatePrefab("car");
    auto* holder = prefab->AddComponent<Parts>();
    // Nine parts force several reallocations during the copy. They are created in order, so handle
    // i must end up at child i of the clone.
    for (int i = 0; i < 9; ++i) holder->parts.emplace_back(&GameObject::Create("part", &prefab->GetTransform())->GetTransform());
    holder->first = holder->parts.front();

    GameObject* copy = engine::Instantiate(*prefab);
    auto* copied = copy->GetComponent<Parts>();
    ASSERT_EQ(copied->parts.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(copied->parts[i].Get(), copy->GetTransform().GetChild(i));
    EXPECT_EQ(copied->first.Get(), copy->GetTransform().GetChild(0));
}

// Quit comes first, while the component is still enabled, followed by the same OnDisable and
// OnDestroy as in an ordinary destruction.
TEST_F(LifecycleTest, QuitReachesRunningComponents) {
    GameObject::Create("go")->AddComponent<Probe>("p")->logFrames = false;
    rt.Frame(1.0 / 60);
    rt.Shutdown();
    EXPECT_EQ(Only(Journal(), "p."), (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Quit",
                                                                "p.OnDisable", "p.OnDestroy"}));
}

// No frame is run: an object can be found as soon as it is created and drops out as soon as it is
// deactivated. Passing true includes inactive ones.
TEST_F(LifecycleTest, FindObjectOfTypeSeesActiveObjectsOnly) {
    auto* go = GameObject::Create("go");
    auto* p = go->AddComponent<Probe>("p");
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), p);
    go->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Probe>(true), p);
}

}  // namespace
