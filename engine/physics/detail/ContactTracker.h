#pragma once
// Trigger and collision pairs: this step's touching collider pairs are compared with the
// last step's, and each change becomes one enter or exit event. Events hold weak handles,
// so handlers may destroy or disable anything while they are delivered.

#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/detail/Records.h"

namespace engine::detail {

/// One collider pair in contact.
struct PairState {
    ColliderRecord* first = nullptr;   // the collider with the smaller id
    ColliderRecord* second = nullptr;  // the other one
    std::uint64_t seenStep = 0;        // last step its contact was seen
    std::uint64_t generation = 0;      // grows with every new contact, so a stale enter is dropped
    std::uint32_t deliveredTo = 0;     // sides told of the enter (bit 0: first, bit 1: second)
    std::uint32_t pendingEvent = 0;    // index + 1 of this step's enter event, 0 for none
    std::uint64_t enterStep = 0;       // step the pair began
    bool trigger = false;              // a trigger pair
};

/// One enter or exit, told to both sides.
struct ContactEvent {
    /// An event whose contact list takes its memory from `memory`.
    explicit ContactEvent(std::pmr::memory_resource* memory = std::pmr::get_default_resource()) : contacts(memory) {}
    bool enter = true;                 // an enter, else an exit
    bool trigger = false;              // trigger callbacks, else collision callbacks
    PairKey key;                       // the pair
    std::uint64_t generation = 0;      // the pair's generation when queued
    Ref<Collider> first, second;       // the two colliders
    Ref<Rigidbody> firstBody, secondBody;  // their bodies when queued
    std::uint32_t exitSides = 3;       // for exits: the sides that heard the enter
    std::pmr::vector<ContactPoint> contacts;  // as seen by `first`, in the tracker's pool
    glm::vec3 relativeVelocity{0.0f};    // first's body velocity minus second's
    glm::vec3 impulse{0.0f};             // on first
};

class ContactTracker {
public:
    /// Reads every manifold after a step; queues enters for new pairs and exits for ended ones.
    void Collect(btCollisionDispatcher& dispatcher, const std::uint32_t (&layerMasks)[32]);
    /// Ends every pair of `c` at once and returns their exits (the collider is going away).
    std::vector<ContactEvent> EndPairsOf(ColliderRecord& c);
    /// Ends every pair of `c` and queues their exits for the next delivery.
    void QueueEndPairsOf(ColliderRecord& c);
    /// Takes the queued events, exits before enters.
    std::vector<ContactEvent> TakeEvents();
    /// The same into `out` (emptied first), whose storage is kept by the caller.
    void TakeEvents(std::vector<ContactEvent>& out);
    /// Sends one event to the components of both sides (skipped when it has gone stale).
    void Deliver(ContactEvent& e);
    /// The pair with `key`, or nullptr.
    const PairState* Find(const PairKey& key) const;
    /// Pairs in contact now.
    std::size_t PairCount() const { return pairs.size(); }

private:
    /// Marks the pair of c0 and c1 as touching this step; a new pair needs the surfaces to
    /// meet and queues an enter. Returns the pair, or nullptr when none starts.
    PairState* Touch(ColliderRecord* c0, ColliderRecord* c1, bool trigger, float distance);
    void Erase(const PairKey& key, PairState& state, std::vector<ContactEvent>* exits);
    static ContactEvent MakeExit(const PairKey& key, const PairState& state);

    // The pairs' nodes and the events' contact lists come from a pool that keeps what they
    // give back: once it holds what a level needs at once, a step allocates nothing. Declared
    // first, so that it outlives what it serves.
    std::pmr::unsynchronized_pool_resource pool;
    std::pmr::unordered_map<PairKey, PairState, PairKeyHash> pairs{&pool};
    std::vector<ContactEvent> enters;
    std::vector<ContactEvent> exits;
    std::vector<PairKey> endedScratch;  // Collect's, kept so that a step allocates nothing
    std::uint64_t step = 0;
    std::size_t seenThisStep = 0;  // pairs touched in the running Collect
    std::uint64_t nextGeneration = 1;
};

}  // namespace engine::detail
