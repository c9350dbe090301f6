// What handlers may do while a tree is torn down: every pairing of a handler (OnDisable of a
// destroyed or deactivated tree, OnDestroy of a tree or of one component, OnApplicationQuit)
// with an action on the tree. Run under AddressSanitizer this is where a use after free
// shows; the expectations below say what each action is allowed to do.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Probe.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using engine::GameObject;
using engine::Ref;
using engine::Runtime;
using probe::Journal;
using probe::Probe;

namespace {

enum class Handler { OnDisableOfDestroy, OnDestroy, OnDestroyOfComponent, OnApplicationQuit, OnDisableOfDeactivation };
enum class Action { DestroyChild, DestroyLaterComponent, AddComponent, ReparentOut, DestroyParent, Deactivate };

const char* Name(Handler h) {
    switch (h) {
        case Handler::OnDisableOfDestroy: return "OnDisableOfDestroy";
        case Handler::OnDestroy: return "OnDestroy";
        case Handler::OnDestroyOfComponent: return "OnDestroyOfComponent";
        case Handler::OnApplicationQuit: return "OnApplicationQuit";
        case Handler::OnDisableOfDeactivation: return "OnDisableOfDeactivation";
    }
    return "";
}
const char* Name(Action a) {
    switch (a) {
        case Action::DestroyChild: return "DestroyChild";
        case Action::DestroyLaterComponent: return "DestroyLaterComponent";
        case Action::AddComponent: return "AddComponent";
        case Action::ReparentOut: return "ReparentOut";
        case Action::DestroyParent: return "DestroyParent";
        case Action::Deactivate: return "Deactivate";
    }
    return "";
}

// The tree:   holder            root
//                                └ actor  [Actor, Probe "later"]
//                                    └ kid [Probe "kid"]
struct Tree {
    GameObject* holder = nullptr;
    GameObject* root = nullptr;
    GameObject* actor = nullptr;
    GameObject* kid = nullptr;
    Probe* later = nullptr;
};

// Runs `action` once, from the handler it is given; nothing touches `this` afterwards, since
// some actions free the actor itself.
class Actor : public Probe {
public:
    Actor(Handler handler, Action action, Tree* scene) : Probe("actor"), handler(handler), action(action), scene(scene) {}
    void OnDisable() override {
        Probe::OnDisable();
        if (handler == Handler::OnDisableOfDestroy || handler == Handler::OnDisableOfDeactivation) Act();
    }
    void OnDestroy() override {
        Probe::OnDestroy();
        if (handler == Handler::OnDestroy || handler == Handler::OnDestroyOfComponent) Act();
    }
    void OnApplicationQuit() override {
        Probe::OnApplicationQuit();
        if (handler == Handler::OnApplicationQuit) Act();
    }

    Handler handler;
    Action action;
    Tree* scene;
    bool acted = false;
    static inline bool added = false;

private:
    void Act() {
        if (acted) return;
        acted = true;
        Tree& s = *scene;
        Runtime& rt = Runtime::Current();
        switch (action) {
            case Action::DestroyChild: rt.DestroyImmediate(s.kid); break;
            case Action::DestroyLaterComponent: rt.DestroyImmediate(s.later); break;
            case Action::AddComponent: added = s.actor->AddComponent<Probe>("added") != nullptr; break;
            case Action::ReparentOut: s.kid->GetTransform().SetParent(&s.holder->GetTransform()); break;
            case Action::DestroyParent: rt.DestroyImmediate(s.root); break;
            case Action::Deactivate: s.actor->SetActive(false); break;
        }
    }
};

void PrintTo(Handler h, std::ostream* os) { *os << Name(h); }
void PrintTo(Action a, std::ostream* os) { *os << Name(a); }

struct Expect {
    bool kidLives;  // the kid object still exists after the handler's trigger
    int refusals;   // log lines of refused misuse
};

// Rows: handler; columns: DestroyChild, DestroyLaterComponent, AddComponent, ReparentOut,
// DestroyParent, Deactivate.
const std::map<Handler, std::vector<Expect>> Expected = {
    // A tree hearing OnDisable: the kid may still leave it; nothing may be added to it.
    {Handler::OnDisableOfDestroy, {{false, 0}, {false, 0}, {false, 1}, {true, 0}, {false, 0}, {false, 0}}},
    // Past OnDisable nothing leaves any more.
    {Handler::OnDestroy, {{false, 0}, {false, 0}, {false, 1}, {false, 1}, {false, 0}, {false, 0}}},
    // Only the actor component goes: its object lives on and may change freely; the tree
    // that holds it goes at the end of the frame, once the component's own destroy is over.
    {Handler::OnDestroyOfComponent, {{false, 0}, {true, 0}, {true, 0}, {true, 0}, {false, 1}, {true, 0}}},
    // Quit runs on a live tree: everything is allowed; the shutdown then frees it all.
    {Handler::OnApplicationQuit, {{false, 0}, {false, 0}, {false, 0}, {false, 0}, {false, 0}, {false, 0}}},
    // A deactivated tree is not being destroyed: only what the action destroys goes.
    {Handler::OnDisableOfDeactivation, {{false, 0}, {true, 0}, {true, 0}, {true, 0}, {false, 0}, {true, 0}}},
};

class TeardownTest : public ::testing::TestWithParam<std::tuple<Handler, Action>> {
protected:
    void SetUp() override {
        Journal().clear();
        Actor::added = false;
        engine::Log::SetQuiet(true);
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level >= engine::LogLevel::Warning) logged.push_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
    }
    std::vector<std::string> logged;
};

TEST_P(TeardownTest, HandlerActionsOnATreeBeingTornDownAreSafe) {
    const auto [handler, action] = GetParam();
    const Expect expect = Expected.at(handler)[static_cast<std::size_t>(action)];
    Ref<GameObject> kidRef, holderRef;
    {
        Runtime rt;
        Tree s;
        s.holder = GameObject::Create("holder");
        s.root = GameObject::Create("root");
        s.actor = GameObject::Create("actor", &s.root->GetTransform());
        s.kid = GameObject::Create("kid", &s.actor->GetTransform());
        auto* actor = s.actor->AddComponent<Actor>(handler, action, &s);
        s.later = s.actor->AddComponent<Probe>("later");
        s.kid->AddComponent<Probe>("kid");
        for (auto* p : {static_cast<Probe*>(actor), s.later}) p->logFrames = false;
        s.kid->GetComponent<Probe>()->logFrames = false;
        kidRef = s.kid;
        holderRef = s.holder;
        rt.Frame(1.0 / 60);

        switch (handler) {
            case Handler::OnDisableOfDestroy:
            case Handler::OnDestroy: engine::Destroy(s.root); break;
            case Handler::OnDestroyOfComponent: engine::Destroy(actor); break;
            case Handler::OnApplicationQuit: rt.Shutdown(); break;
            case Handler::OnDisableOfDeactivation: s.root->SetActive(false); break;
        }
        rt.Frame(1.0 / 60);
        rt.Frame(1.0 / 60);  // walks the running list again: nothing freed may be left in it

        EXPECT_EQ(static_cast<bool>(kidRef), expect.kidLives);
        EXPECT_EQ(static_cast<int>(logged.size()), expect.refusals) << (logged.empty() ? "" : logged.front());
        if (action == Action::AddComponent) {
            EXPECT_EQ(Actor::added, expect.refusals == 0);
        }
        if (handler != Handler::OnApplicationQuit) {
            // The holder keeps exactly the children that are alive, and a kid that came to it
            // runs there.
            ASSERT_TRUE(holderRef);
            const bool kidMoved = action == Action::ReparentOut && expect.kidLives;
            ASSERT_EQ(s.holder->GetTransform().ChildCount(), kidMoved ? 1u : 0u);
            if (kidMoved) {
                EXPECT_EQ(&s.holder->GetTransform().GetChild(0)->GetGameObject(), kidRef.Get());
                const auto running = rt.RunningComponents();
                EXPECT_NE(std::find(running.begin(), running.end(), kidRef->GetComponent<Probe>()), running.end());
            }
        }
        for (engine::Component* c : rt.RunningComponents()) {
            EXPECT_TRUE(c->GetGameObject().ActiveInHierarchy());
        }
    }
    EXPECT_FALSE(kidRef);
    EXPECT_FALSE(holderRef);

    // Every component heard its callbacks in a sane order: OnDestroy at most once and last,
    // and as many OnDisable as OnEnable.
    std::map<std::string, std::vector<std::string>> byTag;
    for (const std::string& entry : Journal()) {
        const auto dot = entry.find('.');
        byTag[entry.substr(0, dot)].push_back(entry.substr(dot + 1));
    }
    for (const auto& [tag, events] : byTag) {
        const auto destroys = std::count(events.begin(), events.end(), "OnDestroy");
        EXPECT_LE(destroys, 1) << tag;
        if (destroys == 1) {
            EXPECT_EQ(events.back(), "OnDestroy") << tag;
        }
        EXPECT_EQ(std::count(events.begin(), events.end(), "OnEnable"),
                  std::count(events.begin(), events.end(), "OnDisable"))
            << tag;
    }
}

INSTANTIATE_TEST_SUITE_P(
    HandlerByAction, TeardownTest,
    ::testing::Combine(::testing::Values(Handler::OnDisableOfDestroy, Handler::OnDestroy, Handler::OnDestroyOfComponent,
                                         Handler::OnApplicationQuit, Handler::OnDisableOfDeactivation),
                       ::testing::Values(Action::DestroyChild, Action::DestroyLaterComponent, Action::AddComponent,
                                         Action::ReparentOut, Action::DestroyParent, Action::Deactivate)),
    [](const auto& info) {
        return std::string(Name(std::get<0>(info.param))) + "_" + Name(std::get<1>(info.param));
    });

// A pooled effect under a car part goes back to its holder when the part is destroyed: it
// lives on there, inactive, and runs again when the pool hands it out.
TEST(TeardownPoolTest, AnEffectThatReturnsToItsPoolInOnDisableSurvivesItsPartsDestruction) {
    struct PooledEffect : Probe {
        PooledEffect() : Probe("effect") { logFrames = false; }
        void OnDisable() override {
            Probe::OnDisable();
            if (!returning || !pool) return;
            returning = false;
            GetGameObject().SetActive(false);
            GetTransform().SetParent(&pool->GetTransform(), false);
        }
        GameObject* pool = nullptr;
        bool returning = true;
    };
    Journal().clear();
    engine::Log::SetQuiet(true);
    Runtime rt;
    auto* pool = GameObject::Create("pool");
    auto* part = GameObject::Create("door");
    auto* effect = GameObject::Create("sparks", &part->GetTransform());
    effect->AddComponent<PooledEffect>()->pool = pool;
    Ref<GameObject> effectRef(effect);
    rt.Frame(1.0 / 60);

    engine::Destroy(part);
    rt.Frame(1.0 / 60);
    ASSERT_TRUE(effectRef);
    EXPECT_EQ(pool->GetTransform().ChildCount(), 1u);
    EXPECT_EQ(effect->GetTransform().Parent(), &pool->GetTransform());
    EXPECT_FALSE(effect->ActiveInHierarchy());
    EXPECT_FALSE(effect->IsDestroying());

    effect->SetActive(true);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"effect.Awake", "effect.OnEnable", "effect.Start", "effect.OnDisable",
                                                   "effect.OnEnable"}));
    engine::Destroy(pool);
    rt.Frame(1.0 / 60);
    EXPECT_FALSE(effectRef);
    engine::Log::SetQuiet(false);
}

}  // namespace
