#pragma once
// Base of every behaviour attached to a game object. The runtime calls the lifecycle
// steps in this order: Awake, OnEnable, Start (before the first Update), then every frame
// FixedUpdate (per physics step), Update and LateUpdate, and OnDisable, OnDestroy at the end.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscriptions.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    /// Copies the enabled flag only; the copy belongs to no object until added to one.
    Component(const Component& other);
    ~Component() override;

    /// The object this component is attached to.
    GameObject& GetGameObject() const { return *owner; }
    /// The transform of that object.
    Transform& GetTransform() const;
    /// The component's own switch.
    bool Enabled() const { return enabled; }
    /// Switches the component; OnEnable/OnDisable run when its active state changes.
    void SetEnabled(bool value);
    /// Enabled, and its object active in the hierarchy: the component runs.
    bool IsActiveAndEnabled() const;

    /// Orders every step between classes: lower runs first; equal orders keep creation order.
    virtual int ExecutionOrder() const { return 0; }

    /// Runs `routine` on this component at once, up to its first wait. On an inactive or
    /// disabled host nothing runs and the handle reads as not running.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one routine of this component.
    void StopRoutine(RoutineHandle& handle);
    /// Stops every routine of this component.
    void StopAllRoutines();

    /// Subscribes this component's `method` to `event` until the component is next disabled,
    /// or destroyed. Meant for OnEnable: every disable drops what the component listens to.
    template <class C, class... Args>
    void Listen(Event<Args...>& event, void (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<Component, C>, "Listen takes a member function of the component");
        if (C* self = dynamic_cast<C*>(this)) Listening().Connect(event, self, method);
        else RefuseForeignMethod();
    }
    /// Subscribes a callable to `event` until this component is next disabled, or destroyed;
    /// it is never called once the component is gone.
    template <class F, class... Args>
        requires std::is_invocable_v<F&, Args...>
    void Listen(Event<Args...>& event, F&& fn) {
        Listening().Connect(event, std::forward<F>(fn), Life());
    }
    /// The same for the current run's event of a RunEvent.
    template <class C, class... Args>
    void Listen(const RunEvent<Args...>& event, void (C::*method)(Args...)) {
        Listen(event.Current(), method);
    }
    template <class F, class... Args>
        requires std::is_invocable_v<F&, Args...>
    void Listen(const RunEvent<Args...>& event, F&& fn) {
        Listen(event.Current(), std::forward<F>(fn));
    }

    /// Shortcut for GetGameObject().GetComponent<T>(). `Owner` only defers the call to where
    /// GameObject is complete: a file that forgot GameObject.h fails to compile, not to link.
    template <class T, class Owner = GameObject>
    T* GetComponent() const {
        return owner ? static_cast<const Owner*>(owner)->template GetComponent<T>() : nullptr;
    }

    // Lifecycle steps, overridden by behaviours.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    // Physics callbacks, sent to the components of the collider's object and of its body's object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnJointBreak(float /*breakForce*/) {}

    /// Creation order of this component (valid once attached).
    std::uint64_t CreationSequence() const { return sequence; }
    /// True once Start has run.
    bool HasStarted() const { return started; }

private:
    friend class Runtime;
    friend class GameObject;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    Subscriptions& Listening();
    void StopListening();
    void RefuseForeignMethod() const;

    GameObject* owner = nullptr;
    Cloner cloner = nullptr;
    std::uint64_t sequence = 0;
    int order = 0;          // ExecutionOrder(), cached when attached
    std::size_t runningIndex = static_cast<std::size_t>(-1);  // slot in the runtime's running list
    bool isTransform = false;
    bool enabled = true;
    bool awoken = false;
    bool running = false;   // OnEnable ran, OnDisable not yet
    bool started = false;
    bool startQueued = false;
    bool dying = false;     // its own destruction (not its object's) is running
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::unique_ptr<Subscriptions> listening;  // made on the first Listen
};

}  // namespace engine
