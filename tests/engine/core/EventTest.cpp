/*
 * Checks engine::Event with small listeners that append their name and the raised value to a
 * shared log, so one vector comparison shows who was called, with what and in which order.
 * Subscriptions are object and method pairs or plain callables, and the tests change them before,
 * between and during raises. The last test also keeps a Runtime alive, because destroying a
 * component only completes when a frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    // Both self-editing handlers dereference this unchecked, so it must be set before either of
    // them is raised.
    engine::Event<int>* source = nullptr;
    Listener* victim = nullptr;
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
    void OnValueAndLeave(int v) {
        log->push_back(name + std::to_string(v));
        source->Unsubscribe(this, &Listener::OnValueAndLeave);
    }
    void OnValueAndRemoveOther(int v) {
        log->push_back(name + std::to_string(v));
        source->Unsubscribe(victim, &Listener::OnValue);
    }
};

TEST(EventTest, RaisesInSubscriptionOrderAndNothingWithoutSubscribers) {
    engine::Event<int> event;
    event.Raise(1);  // no subscriber: nothing happens
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    // b goes first although a is declared first, which tells subscription order apart from
    // declaration order.
    event.Subscribe(&b, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe([&](int v) { log.push_back("fn" + std::to_string(v)); });
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b2", "a2", "fn2"}));
}

TEST(EventTest, UnsubscribeRemovesExactlyThatObjectAndMethod) {
    engine::Event<int> event;
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&b, &Listener::OnValue);
    event.Unsubscribe(&a, &Listener::OnValueAndLeave);  // other method: no effect
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b1"}));
}

TEST(EventTest, ChangesDuringARaiseApplyFromTheNextRaise) {
    engine::Event<int> event;
    std::vector<std::string> log;
    Listener leaver{&log, "l", &event};
    Listener remover{&log, "r", &event};
    Listener victim{&log, "v"};
    remover.victim = &victim;
    event.Subscribe(&leaver, &Listener::OnValueAndLeave);
    event.Subscribe(&remover, &Listener::OnValueAndRemoveOther);
    event.Subscribe(&victim, &Listener::OnValue);
    event.Raise(1);  // the snapshot still holds everyone
    event.Raise(2);
    // Raise(1) still reaches the victim after the remover took it out: l1, r1, v1. Raise(2) finds
    // only the remover, whose repeated Unsubscribe matches nothing: r2.
    EXPECT_EQ(log, (std::vector<std::string>{"l1", "r1", "v1", "r2"}));
}

TEST(EventTest, DestroyedComponentsAreSkippedAndCopiesStartEmpty) {
    engine::Runtime rt;
    struct Hearer : engine::Component {
        int heard = 0;
        void Hear() { ++heard; }
    };
    engine::Event<> event;
    auto* go = engine::GameObject::Create("hearer");
    auto* h = go->AddComponent<Hearer>();
    event.Subscribe(h, &Hearer::Hear);
    event.Raise();
    EXPECT_EQ(h->heard, 1);
    engine::Event<> copy = event;
    EXPECT_EQ(copy.Count(), 0u);
    engine::Destroy(go);
    // Completes the deferred destruction, so h must not be read from here on.
    rt.Frame(1.0 / 60);
    event.Raise();  // must not reach the destroyed component
    SUCCEED();
}

}  // namespace
