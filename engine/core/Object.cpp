/*
 * Gives objects their ids and lifelines, and tracks the clone running on each thread. During a
 * clone, Map records source and copy pairs while copied handles defer fix-ups, which Finish runs
 * once the pairs are complete. Contexts nest through `previous`, so an inner one must end before
 * the outer.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
thread_local CloneContext* currentClone = nullptr;
}  // namespace

Object::Object() : instanceId(nextInstanceId++), life(std::make_shared<Lifeline>()) { life->object = this; }

// Delegating to the default constructor gives the copy a fresh id and lifeline.
Object::Object(const Object& other) : Object() { name = other.name; }

Object::~Object() { Sever(); }

void Object::Sever() {
    if (life) life->object = nullptr;
}

CloneContext* CloneContext::Current() { return currentClone; }

CloneContext::CloneContext() : previous(currentClone) { currentClone = this; }

CloneContext::~CloneContext() {
    // A clone left without an explicit Finish still runs its fix-ups and restores the previous
    // context.
    if (!finished) Finish();
}

void CloneContext::Map(const Object* source, Object* copy) { mapping.emplace_back(source, copy); }

void CloneContext::Defer(const void* handle, std::function<void(const CloneContext&)> fixup) {
    fixups[handle] = std::move(fixup);
}

void CloneContext::Cancel(const void* handle) {
    if (!fixups.empty()) fixups.erase(handle);
}

Object* CloneContext::Find(const Object* source) const {
    // Pairs are unsorted until Finish, so a lookup before then has to scan.
    if (!finished) {
        for (const auto& [from, to] : mapping)
            if (from == source) return to;
        return nullptr;
    }
    auto it = std::lower_bound(mapping.begin(), mapping.end(), source,
                               [](const auto& entry, const Object* key) { return entry.first < key; });
    return (it != mapping.end() && it->first == source) ? it->second : nullptr;
}

void CloneContext::Finish() {
    if (finished) return;
    finished = true;
    currentClone = previous;
    // Must precede the fix-ups: `finished` is already set, so their Find calls use binary search.
    std::sort(mapping.begin(), mapping.end());
    // Fix-ups re-point handles with a plain assignment, which must not register new ones.
    auto pending = std::move(fixups);
    fixups.clear();
    for (auto& [handle, fix] : pending) fix(*this);
}

}  // namespace engine
