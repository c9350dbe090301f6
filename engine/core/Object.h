#pragma once
// Base of everything that lives in a scene (game objects and components), and the weak
// handle Ref<T> that reads empty once its object is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;

/// Shared cell that outlives its object: Ref<T> reads the object through it, and the
/// runtime clears it when the object is destroyed.
struct Lifeline {
    Object* object = nullptr;
};

/// Base of scene objects: a name, a unique id and a lifeline for weak handles.
class Object {
public:
    Object();
    /// Copies the name only: a copy is a new object with its own id and lifeline.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The object's name.
    const std::string& Name() const { return name; }
    /// Renames the object.
    void SetName(std::string value) { name = std::move(value); }
    /// A number unique among all objects made in this process.
    std::uint64_t InstanceId() const { return instanceId; }
    /// The lifeline that weak handles share; cleared on destruction.
    const std::shared_ptr<Lifeline>& Life() const { return life; }
    /// True once destruction has been requested (the object still exists until the end of the frame).
    bool IsDestroying() const { return destroying; }

protected:
    /// Clears the lifeline: every Ref to this object reads empty from now on.
    void Sever();

private:
    friend class Runtime;
    std::string name;
    std::uint64_t instanceId;
    std::shared_ptr<Lifeline> life;
    bool destroying = false;
};

/// Collects the handle fix-ups of one clone of an object tree: a handle copied while a
/// clone runs that points into the source tree is re-pointed at the copy afterwards.
class CloneContext {
public:
    /// The clone in progress on this thread, or nullptr.
    static CloneContext* Current();
    explicit CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    /// Records that `source` was copied as `copy`.
    void Map(const Object* source, Object* copy);
    /// Registers the fix-up of the handle at `handle`, run once every object of the tree is
    /// mapped. A later registration for the same handle replaces the earlier one.
    void Defer(const void* handle, std::function<void(const CloneContext&)> fixup);
    /// Drops the fix-up of a handle that goes away (or is reassigned) before the clone ends.
    void Cancel(const void* handle);
    /// The copy of `source`, or nullptr when `source` lies outside the cloned tree.
    Object* Find(const Object* source) const;
    /// Runs the deferred fix-ups and ends the clone.
    void Finish();

private:
    std::vector<std::pair<const Object*, Object*>> mapping;
    std::unordered_map<const void*, std::function<void(const CloneContext&)>> fixups;
    CloneContext* previous;
    bool finished = false;
};

/// Weak handle to an object (or to an interface of one). Reads empty once the object is
/// destroyed. Copied inside a clone, a handle into the cloned tree points at the copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* object) { Assign(object); }
    Ref(const Ref& other) : ptr(other.ptr), life(other.life) { RemapInClone(); }
    ~Ref() {
        if (CloneContext* ctx = CloneContext::Current()) ctx->Cancel(this);
    }
    template <class U>
    Ref(const Ref<U>& other) : ptr(other.Get()), life(other.Get() ? other.LifeCell() : nullptr) {}
    Ref& operator=(const Ref& other) {
        if (this == &other) return *this;
        ptr = other.ptr;
        life = other.life;
        if (CloneContext* ctx = CloneContext::Current()) ctx->Cancel(this);
        RemapInClone();
        return *this;
    }
    Ref& operator=(std::nullptr_t) { Assign<T>(nullptr); return *this; }
    template <class U>
    Ref& operator=(U* object) { Assign(object); return *this; }

    /// The object, or nullptr once it has been destroyed (or if none was set).
    T* Get() const { return (life && life->object) ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    /// The shared lifeline (for conversions between handle types).
    const std::shared_ptr<Lifeline>& LifeCell() const { return life; }

private:
    template <class U>
    void Assign(U* object) {
        if (CloneContext* ctx = CloneContext::Current()) ctx->Cancel(this);
        ptr = object;
        life.reset();
        if (!object) return;
        const Object* base = dynamic_cast<const Object*>(object);
        if (base) life = base->Life();
        else ptr = nullptr;
    }
    void RemapInClone() {
        CloneContext* ctx = CloneContext::Current();
        if (!ctx || !Get()) return;
        const Object* source = life->object;
        Ref* self = this;
        ctx->Defer(this, [self, source](const CloneContext& c) {
            if (Object* copy = c.Find(source)) self->Assign(dynamic_cast<T*>(copy));
        });
    }

    T* ptr = nullptr;
    std::shared_ptr<Lifeline> life;
};

}  // namespace engine
