#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/ListOps.h"

namespace engine::detail {

namespace {

// A new pair starts when the surfaces meet; it then lasts while Bullet keeps any contact
// point (up to its breaking distance), so resting contacts do not flicker.
constexpr float EnterDistance = 0.0f;
constexpr int PrefetchAhead = 8;

ColliderRecord* Resolve(const ObjectTag& tag, int childIndex) {
    if (tag.single) return tag.single;
    if (!tag.body || childIndex < 0) return nullptr;
    const auto i = static_cast<std::size_t>(childIndex);
    return i < tag.body->solids.size() ? tag.body->solids[i] : nullptr;
}

bool IsDynamic(const ObjectTag& tag) { return tag.body && !tag.body->kinematic && !tag.isTrigger; }

// Velocity of the collider's body as the step began.
btVector3 VelocityBefore(const ColliderRecord& c) {
    const BodyRecord* b = c.body;
    if (!b || !b->inWorld) return btVector3(0, 0, 0);
    if (b->kinematic) return b->rb->getLinearVelocity();
    return b->activeBefore ? b->velocityBefore : btVector3(0, 0, 0);
}

Rigidbody* BodyOf(const ColliderRecord& c) { return c.body ? c.body->body : nullptr; }

}  // namespace

const PairState* ContactTracker::Find(const PairKey& key) const {
    auto it = pairs.find(key);
    return it == pairs.end() ? nullptr : &it->second;
}

PairState* ContactTracker::Touch(ColliderRecord* c0, ColliderRecord* c1, bool trigger, float distance) {
    const std::uint64_t id0 = c0->id, id1 = c1->id;
    const PairKey key = id0 < id1 ? PairKey{id0, id1} : PairKey{id1, id0};
    auto it = pairs.find(key);
    if (it != pairs.end()) {
        if (it->second.seenStep != step) {
            it->second.seenStep = step;
            ++seenThisStep;
        }
        return &it->second;
    }
    if (distance > EnterDistance) return nullptr;
    PairState s;
    s.first = id0 < id1 ? c0 : c1;
    s.second = id0 < id1 ? c1 : c0;
    s.generation = nextGeneration++;
    s.trigger = trigger;
    s.seenStep = step;
    s.enterStep = step;
    ContactEvent e(&pool);
    e.enter = true;
    e.trigger = trigger;
    e.key = key;
    e.generation = s.generation;
    e.first = s.first->collider;
    e.second = s.second->collider;
    e.firstBody = BodyOf(*s.first);
    e.secondBody = BodyOf(*s.second);
    e.relativeVelocity = ToGlm(VelocityBefore(*s.first) - VelocityBefore(*s.second));
    enters.push_back(std::move(e));
    s.pendingEvent = static_cast<std::uint32_t>(enters.size());
    PairState& stored = pairs.emplace(key, s).first->second;
    ++seenThisStep;
    s.first->pairs.push_back(key);
    s.second->pairs.push_back(key);
    return &stored;
}

void ContactTracker::Collect(btCollisionDispatcher& dispatcher, const std::uint32_t (&layerMasks)[32]) {
    ++step;
    seenThisStep = 0;
    const int manifolds = dispatcher.getNumManifolds();
    btPersistentManifold* const* all = dispatcher.getInternalManifoldPointer();
    for (int i = 0; i < manifolds; ++i) {
        // Most manifolds are empty (boxes overlap, shapes do not): their point count sits at
        // the end of a large object, so ask for the ones ahead early.
        if (i + PrefetchAhead < manifolds)
            __builtin_prefetch(reinterpret_cast<const char*>(all[i + PrefetchAhead]) + sizeof(btPersistentManifold) - 64);
        const btPersistentManifold* m = all[i];
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const auto* t0 = static_cast<const ObjectTag*>(m->getBody0()->getUserPointer());
        const auto* t1 = static_cast<const ObjectTag*>(m->getBody1()->getUserPointer());
        if (!t0 || !t1) continue;
        const bool trigger = t0->isTrigger || t1->isTrigger;
        // Triggers need a body on one side; collisions need a dynamic body on one side
        // (kinematic and static colliders pass through each other without a word).
        if (trigger ? (!t0->body && !t1->body) : (!IsDynamic(*t0) && !IsDynamic(*t1))) continue;
        // Objects with one collider each (most pairs) resolve once per manifold; compound
        // bodies resolve the collider of every point.
        const bool simple = t0->single && t1->single;
        PairState* state = nullptr;
        ColliderRecord* c0 = nullptr;
        ColliderRecord* c1 = nullptr;
        for (int p = 0; p < count; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (!simple || p == 0) {
                c0 = Resolve(*t0, pt.m_index0);
                c1 = Resolve(*t1, pt.m_index1);
                state = nullptr;
                const bool valid = c0 && c1 && c0 != c1 && ((layerMasks[c0->layer] >> c1->layer) & 1u);
                if (!valid) {
                    if (simple) break;
                    continue;
                }
                state = Touch(c0, c1, trigger, pt.getDistance());
            } else if (!state) {
                state = Touch(c0, c1, trigger, pt.getDistance());
            }
            if (!state || trigger || state->enterStep != step || state->pendingEvent == 0) continue;
            // The contact points of a new collision, as seen by the first collider: Bullet's
            // normal points from body1 toward body0.
            ContactEvent& e = enters[state->pendingEvent - 1];
            const btVector3 n = state->first == c0 ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
            ContactPoint cp;
            cp.point = ToGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            cp.normal = ToGlm(n);
            cp.separation = pt.getDistance();
            cp.thisCollider = state->first->collider;
            cp.otherCollider = state->second->collider;
            e.contacts.push_back(cp);
            e.impulse += ToGlm(n * pt.getAppliedImpulse());
        }
    }
    if (seenThisStep == pairs.size()) return;  // every pair still touches: nothing ended
    std::vector<PairKey>& ended = endedScratch;
    ended.clear();
    for (const auto& [key, s] : pairs)
        if (s.seenStep != step) ended.push_back(key);
    // Map order depends on hashing: sort so that exits come out the same in every run.
    std::sort(ended.begin(), ended.end());
    for (const PairKey& key : ended) {
        auto it = pairs.find(key);
        Erase(key, it->second, &exits);
    }
}

ContactEvent ContactTracker::MakeExit(const PairKey& key, const PairState& s) {
    ContactEvent e;
    e.enter = false;
    e.trigger = s.trigger;
    e.key = key;
    e.generation = s.generation;
    e.first = s.first->collider;
    e.second = s.second->collider;
    e.firstBody = BodyOf(*s.first);
    e.secondBody = BodyOf(*s.second);
    e.exitSides = s.deliveredTo;
    return e;
}

void ContactTracker::Erase(const PairKey& key, PairState& s, std::vector<ContactEvent>* out) {
    if (s.deliveredTo && out) out->push_back(MakeExit(key, s));
    SwapEraseOne(s.first->pairs, key);
    SwapEraseOne(s.second->pairs, key);
    pairs.erase(key);
}

std::vector<ContactEvent> ContactTracker::EndPairsOf(ColliderRecord& c) {
    std::vector<ContactEvent> out;
    const std::vector<PairKey> keys = c.pairs;
    for (const PairKey& key : keys)
        if (auto it = pairs.find(key); it != pairs.end()) Erase(key, it->second, &out);
    return out;
}

void ContactTracker::QueueEndPairsOf(ColliderRecord& c) {
    std::vector<ContactEvent> out = EndPairsOf(c);
    exits.insert(exits.end(), std::make_move_iterator(out.begin()), std::make_move_iterator(out.end()));
}

std::vector<ContactEvent> ContactTracker::TakeEvents() {
    std::vector<ContactEvent> out;
    TakeEvents(out);
    return out;
}

void ContactTracker::TakeEvents(std::vector<ContactEvent>& out) {
    out.clear();
    out.insert(out.end(), std::make_move_iterator(exits.begin()), std::make_move_iterator(exits.end()));
    out.insert(out.end(), std::make_move_iterator(enters.begin()), std::make_move_iterator(enters.end()));
    exits.clear();
    enters.clear();
    for (auto& [key, s] : pairs) s.pendingEvent = 0;
}

namespace {

// What one SendSide works with, kept between events so that delivering them allocates nothing
// once the lists have grown. A handler that sets off another delivery gets the next one down.
struct SendScratch {
    std::vector<Ref<Component>> targets;
    Collision collision;
};

class ScratchLease {
public:
    ScratchLease() {
        if (depth == stack.size()) stack.push_back(std::make_unique<SendScratch>());
        scratch = stack[depth++].get();
    }
    ~ScratchLease() {
        scratch->targets.clear();  // no lifelines held past the event
        scratch->collision.collider = nullptr;
        scratch->collision.rigidbody = nullptr;
        --depth;
    }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    SendScratch& operator*() const { return *scratch; }

private:
    static thread_local std::vector<std::unique_ptr<SendScratch>> stack;
    static thread_local std::size_t depth;
    SendScratch* scratch;
};
thread_local std::vector<std::unique_ptr<SendScratch>> ScratchLease::stack;
thread_local std::size_t ScratchLease::depth = 0;

// Sends one side of an event to the components of the collider's object and of its body's
// object. Handles are re-checked before every call: handlers may disable or destroy anything.
void SendSide(const ContactEvent& e, bool firstSide) {
    const Ref<Collider>& selfRef = firstSide ? e.first : e.second;
    const Ref<Collider>& otherRef = firstSide ? e.second : e.first;
    const Ref<Rigidbody>& selfBody = firstSide ? e.firstBody : e.secondBody;
    const Ref<Rigidbody>& otherBody = firstSide ? e.secondBody : e.firstBody;
    Collider* self = selfRef.Get();
    if (!self || !otherRef) return;
    const ScratchLease lease;
    std::vector<Ref<Component>>& targets = (*lease).targets;
    auto gather = [&](const GameObject& go) {
        if (go.IsDestroying()) return;
        for (const auto& c : go.Components()) targets.emplace_back(c.get());
    };
    gather(self->GetGameObject());
    if (Rigidbody* body = selfBody.Get(); body && &body->GetGameObject() != &self->GetGameObject())
        gather(body->GetGameObject());
    if (targets.empty()) return;

    Collision& collision = (*lease).collision;
    collision.contacts.clear();
    collision.relativeVelocity = glm::vec3(0.0f);
    collision.impulse = glm::vec3(0.0f);
    if (!e.trigger) {
        collision.contacts.assign(e.contacts.begin(), e.contacts.end());
        collision.relativeVelocity = firstSide ? e.relativeVelocity : -e.relativeVelocity;
        collision.impulse = firstSide ? e.impulse : -e.impulse;
        if (!firstSide)
            for (ContactPoint& cp : collision.contacts) {
                cp.normal = -cp.normal;
                std::swap(cp.thisCollider, cp.otherCollider);
            }
    }
    for (Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        Collider* other = otherRef.Get();
        if (!other) return;
        if (!c || !c->IsActiveAndEnabled() || c->GetGameObject().IsDestroying()) continue;
        if (e.trigger) {
            if (e.enter) c->OnTriggerEnter(*other);
            else c->OnTriggerExit(*other);
        } else {
            collision.collider = other;
            collision.rigidbody = otherBody.Get();
            if (e.enter) c->OnCollisionEnter(collision);
            else c->OnCollisionExit(collision);
        }
    }
}

}  // namespace

void ContactTracker::Deliver(ContactEvent& e) {
    if (!e.enter) {
        if (e.exitSides & 1u) SendSide(e, true);
        if (e.exitSides & 2u) SendSide(e, false);
        return;
    }
    // An enter whose pair ended (or started anew) before it went out is dropped, and so is
    // the exit of a side that never heard it.
    for (int side = 0; side < 2; ++side) {
        auto it = pairs.find(e.key);
        if (it == pairs.end() || it->second.generation != e.generation) return;
        it->second.deliveredTo |= side == 0 ? 1u : 2u;
        SendSide(e, side == 0);
    }
}

}  // namespace engine::detail
