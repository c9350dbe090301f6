// Subscriptions that end on their own: a pair subscribed twice is heard once, a connection
// removes what it added (even after its event is gone), a guarded callable is never called
// for a destroyed object, and a component's Listen ends with its disable or its destruction.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/core/Subscriptions.h"

using engine::GameObject;
using engine::Runtime;

namespace {

struct Counter {
    int heard = 0;
    void Hear(int) { ++heard; }
    void HearToo(int) { ++heard; }
};

TEST(SubscriptionTest, APairSubscribedTwiceIsHeardOnceAndLeavesWithOneUnsubscribe) {
    engine::Event<int> event;
    Counter a;
    event.Subscribe(&a, &Counter::Hear);
    event.Subscribe(&a, &Counter::Hear);
    event.Subscribe(&a, &Counter::HearToo);  // another method is another subscription
    event.Raise(1);
    EXPECT_EQ(a.heard, 2);
    event.Unsubscribe(&a, &Counter::Hear);
    event.Raise(1);
    EXPECT_EQ(a.heard, 3);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(SubscriptionTest, AConnectionRemovesWhatItAddedAndOutlivesItsEvent) {
    Counter a, b;
    engine::ScopedConnection kept;
    {
        engine::Event<int> event;
        event.Subscribe(&b, &Counter::Hear);
        {
            engine::ScopedConnection c = event.Connect(&a, &Counter::Hear);
            EXPECT_TRUE(c.Connected());
            // A pair subscribed already stays with whoever subscribed it.
            engine::ScopedConnection twice = event.Connect(&b, &Counter::Hear);
            EXPECT_FALSE(twice.Connected());
            event.Raise(1);
            kept = std::move(c);  // moved: still connected
        }
        event.Raise(1);
        EXPECT_EQ(a.heard, 2);
        EXPECT_EQ(b.heard, 2);
        kept.Disconnect();
        kept.Disconnect();
        event.Raise(1);
        EXPECT_EQ(a.heard, 2);
        EXPECT_EQ(b.heard, 3);
        kept = event.Connect([&a](int) { a.heard += 10; });
    }
    kept.Disconnect();  // its event is gone: nothing to remove, nothing touched
    EXPECT_EQ(a.heard, 2);
}

TEST(SubscriptionTest, AGuardedCallableIsSkippedOnceItsObjectIsDestroyed) {
    Runtime rt;
    engine::Event<int> event;
    engine::Subscriptions set;
    auto* go = GameObject::Create("listener");
    int heard = 0;
    set.Connect(event, [&heard](int v) { heard += v; }, go->Life());
    event.Raise(1);
    engine::Destroy(go);
    rt.Frame(1.0 / 60);
    event.Raise(1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(set.Count(), 1u);
    set.DisconnectAll();
    EXPECT_EQ(event.Count(), 0u);
}

// Listens in OnEnable, by member function and by lambda, and notes what it hears.
struct Hearer : engine::Component {
    explicit Hearer(engine::Event<int>* source) : source(source) {}
    void OnEnable() override {
        Listen(*source, &Hearer::Hear);
        Listen(*source, [this](int v) { heard.push_back("fn" + std::to_string(v)); });
    }
    void Hear(int v) { heard.push_back("m" + std::to_string(v)); }
    engine::Event<int>* source;
    std::vector<std::string> heard;
};

enum class Ending { Disable, Deactivate, Destroy, DestroyImmediate };

class ListenTest : public ::testing::TestWithParam<Ending> {};

TEST_P(ListenTest, ListeningEndsWithTheDisableOrDestructionOfTheComponent) {
    Runtime rt;
    engine::Event<int> event;
    auto* go = GameObject::Create("hearer");
    auto* hearer = go->AddComponent<Hearer>(&event);
    engine::Ref<Hearer> ref(hearer);
    event.Raise(1);
    ASSERT_EQ(hearer->heard, (std::vector<std::string>{"m1", "fn1"}));

    switch (GetParam()) {
        case Ending::Disable: hearer->SetEnabled(false); break;
        case Ending::Deactivate: go->SetActive(false); break;
        case Ending::Destroy:
            engine::Destroy(go);
            rt.Frame(1.0 / 60);
            break;
        case Ending::DestroyImmediate: rt.DestroyImmediate(hearer); break;
    }
    event.Raise(2);
    EXPECT_EQ(event.Count(), 0u);
    if (!ref) return;  // destroyed: the raise above reached nothing freed
    EXPECT_EQ(hearer->heard.size(), 2u);

    // Enabled again it listens again, once.
    if (GetParam() == Ending::Disable) hearer->SetEnabled(true);
    else go->SetActive(true);
    event.Raise(3);
    EXPECT_EQ(hearer->heard, (std::vector<std::string>{"m1", "fn1", "m3", "fn3"}));
}

INSTANTIATE_TEST_SUITE_P(Endings, ListenTest,
                         ::testing::Values(Ending::Disable, Ending::Deactivate, Ending::Destroy, Ending::DestroyImmediate),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Ending::Disable: return std::string("Disable");
                                 case Ending::Deactivate: return std::string("Deactivate");
                                 case Ending::Destroy: return std::string("Destroy");
                                 case Ending::DestroyImmediate: return std::string("DestroyImmediate");
                             }
                             return std::string();
                         });

// A listener that disables itself from its handler is not called again, in this raise or later.
TEST(ListenTest, AHandlerThatDisablesItsComponentEndsItsListening) {
    Runtime rt;
    engine::Event<int> event;
    struct OneShot : engine::Component {
        explicit OneShot(engine::Event<int>* source) : source(source) {}
        void OnEnable() override { Listen(*source, &OneShot::Hear); }
        void Hear(int) {
            ++heard;
            SetEnabled(false);
        }
        engine::Event<int>* source;
        int heard = 0;
    };
    auto* shot = GameObject::Create("shot")->AddComponent<OneShot>(&event);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(shot->heard, 1);
    EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
