#pragma once
// Storage for Bullet's rigid bodies in large blocks. Bullet walks every body each step
// (gravity, integration, islands, sleep); bodies made one after another sit side by side
// here instead of scattered among the components and records made in between.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

class BodyPool;

/// Returns a pooled body to its pool.
struct PooledBodyDeleter {
    BodyPool* pool = nullptr;  // the pool the body came from
    /// Destroys the body in its slot.
    void operator()(btRigidBody* body) const;
};

/// A rigid body living in a BodyPool.
using PooledBody = std::unique_ptr<btRigidBody, PooledBodyDeleter>;

class BodyPool {
public:
    /// An empty pool; blocks are made as bodies are asked for.
    BodyPool() = default;
    BodyPool(const BodyPool&) = delete;
    BodyPool& operator=(const BodyPool&) = delete;
    /// Frees the blocks: every body must have been released.
    ~BodyPool() = default;

    /// A new body made from `info`, in the next free slot.
    PooledBody Make(const btRigidBody::btRigidBodyConstructionInfo& info) {
        if (free.empty()) Grow();
        Slot* slot = free.back();
        free.pop_back();
        return PooledBody(new (slot) btRigidBody(info), PooledBodyDeleter{this});
    }

    /// Destroys a body and frees its slot.
    void Release(btRigidBody* body) {
        body->~btRigidBody();
        free.push_back(reinterpret_cast<Slot*>(body));
    }

private:
    struct alignas(16) Slot {
        unsigned char bytes[sizeof(btRigidBody)];
    };
    static constexpr std::size_t BlockSize = 256;

    void Grow() {
        blocks.push_back(std::make_unique<Slot[]>(BlockSize));
        Slot* block = blocks.back().get();
        // Handed out from the front of the block first.
        for (std::size_t i = BlockSize; i-- > 0;) free.push_back(block + i);
    }

    std::vector<std::unique_ptr<Slot[]>> blocks;
    std::vector<Slot*> free;
};

inline void PooledBodyDeleter::operator()(btRigidBody* body) const { pool->Release(body); }

}  // namespace engine::detail
