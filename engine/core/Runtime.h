#pragma once
// The runtime: scenes, the component lifecycle, routines, time and the frame loop.
// One frame runs, in this order: input; first-frame steps of newly enabled components;
// physics steps (FixedUpdate, simulate, callbacks, routines waiting for the step); Update;
// routines waiting for a stopped routine, a frame, a time or a scene operation; tweens;
// LateUpdate; render; end of frame (destroys flushed, scene loads and unloads advanced,
// destroys flushed again).

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

/// An engine service that joins the frame loop at fixed points (input, physics, tweens,
/// render). Registered with Runtime::AddSubsystem; hooks run in registration order.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    /// Step 1: poll input and fix the pointer state of this frame.
    virtual void PollInput() {}
    /// Step 3, once per physics step, after every FixedUpdate: simulate `step` seconds and
    /// send the step's joint breaks and contact callbacks.
    virtual void StepPhysics(float /*step*/) {}
    /// Step 6: advance tweens by the scaled and the unscaled frame time.
    virtual void AnimateTweens(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    /// Step 8: draw the frame.
    virtual void Render() {}
    /// Step 9, before destroys are flushed.
    virtual void EndOfFrame() {}
    /// A component is about to be destroyed (its object is going away too when `withObject`).
    virtual void OnComponentDestroyed(Component& /*component*/) {}
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime of this thread: the one constructed last. Runtimes nest: destroying one
    /// makes the one that was current at its construction current again.
    static Runtime& Current();
    static Runtime* CurrentOrNull();

    // ---- scenes ----
    /// Sets the build list; index 0 is the main scene.
    void SetBuildList(std::vector<SceneEntry> entries);
    std::size_t SceneCountInBuildList() const { return buildList.size(); }
    /// Loads a scene from the build list at once (used for the main scene at launch).
    Scene& LoadScene(int buildIndex);
    /// Starts an asynchronous load; the scene's objects are created and enabled at the end
    /// of the frame. Additive keeps the loaded scenes; Single unloads them in the same step.
    AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    /// Starts an asynchronous unload; the scene's objects are destroyed at the end of the frame.
    AsyncOperation UnloadSceneAsync(Scene* scene);
    /// Loaded scenes in load order.
    std::size_t LoadedSceneCount() const { return loaded.size(); }
    Scene* GetSceneAt(std::size_t position) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* ActiveScene() const { return active; }
    /// Scenes the runtime holds: the loaded ones, its two hidden ones, and unloaded ones a
    /// pending operation still names. An unloaded scene is freed at the end of its frame.
    std::size_t HeldSceneCount() const { return scenes.size(); }
    bool SetActiveScene(Scene* scene);
    /// Moves a root object into the hidden scene that survives every unload.
    void DontDestroyOnLoad(GameObject& object);
    /// The scene that new objects go to.
    Scene& TargetScene();
    /// The store of template objects (prefabs); nothing in it ever runs.
    Scene& PrefabStore() { return *prefabs; }

    // ---- objects ----
    /// Copies an object tree into `parent`'s scene (or the active scene) and runs the copies.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    /// Destroys an object or component at the end of the frame (or `delay` scaled seconds later).
    void Destroy(Object* object, double delay = 0.0);
    /// Destroys at once. Only for engine code outside the component steps (joint breaks).
    /// An object whose tree is being torn down already goes with that teardown; a tree that
    /// holds one being torn down is destroyed at the end of the frame instead (one log line).
    void DestroyImmediate(Object* object);
    /// Visits every object in loaded scenes (and the surviving scene), in hierarchy order.
    void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

    // ---- frame loop ----
    /// Runs one frame of `realDelta` real seconds.
    void Frame(double realDelta);
    /// Sends quit to every running component, then disables and destroys everything.
    void Shutdown();
    void AddSubsystem(Subsystem* subsystem);
    void RemoveSubsystem(Subsystem* subsystem);
    /// The first subsystem of type T, or nullptr.
    template <class T>
    T* FindSubsystem() const {
        for (Subsystem* s : subsystems)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }
    /// Owns a subsystem created on demand (the physics world, the tween manager).
    template <class T>
    T& GetOrCreateSubsystem() {
        if (T* s = FindSubsystem<T>()) return *s;
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        ownedSubsystems.push_back(std::move(owned));
        AddSubsystem(raw);
        return *raw;
    }
    /// The state of this run (RunLocal reads the current runtime's): made with the runtime,
    /// destroyed with it after every object is gone, so the next run starts clean.
    RunState& State() { return *runState; }
    TimeState& GetTime() { return time; }
    const TimeState& GetTime() const { return time; }
    /// Components currently running (enabled and active), in execution then creation order.
    std::vector<Component*> RunningComponents() const;

    // ---- routines (used by Component and the awaitables) ----
    RoutineHandle StartRoutine(Component& host, Routine routine);
    void StopRoutine(const std::shared_ptr<RoutineState>& state);
    void StopAllRoutines(Component& host);
    void ArmWait(RoutineState& state, WaitKind kind, double seconds);
    void WaitOnRoutine(RoutineState& waiter, RoutineState& target);
    void WaitOnOperation(RoutineState& waiter, const std::shared_ptr<OperationState>& op);
    /// Number of routines that are suspended and alive.
    std::size_t WaitingRoutineCount() const;

    // ---- lifecycle (used by GameObject and Component) ----
    void OnAttached(Component& component);
    void OnEnabledChanged(Component& component);
    void OnActiveChanged(GameObject& object);
    /// False (and one log line) for a move the teardown of a tree forbids: into a tree being
    /// destroyed, of the root of one, or out of one whose components already heard OnDestroy.
    bool MayReparent(const GameObject& child, const Transform* newParent) const;
    /// `object` was moved out of a tree being destroyed while it heard OnDisable: it lives on.
    void OnLeftTeardown(GameObject& object);

private:
    struct PendingDestroy {
        std::shared_ptr<Lifeline> life;
        double at;
    };
    struct SceneOperation {
        bool load;
        int buildIndex;
        Scene* scene;
        LoadSceneMode mode;
        std::shared_ptr<OperationState> state;
    };

    void Activate(const std::vector<Component*>& components);
    void Deactivate(const std::vector<Component*>& components);
    void EnableOne(Component& c);
    void DisableOne(Component& c);
    /// Takes a component out of the running lists, without a callback.
    void Forget(Component& c);
    void CollectRunnable(GameObject& root, std::vector<Component*>& out, bool wantRunning);
    void RunStarts();
    void ForEachRunning(void (Component::*step)());
    void MergePending();
    void ResumeReady(std::vector<std::shared_ptr<RoutineState>>& list,
                     const std::function<bool(const RoutineState&)>& ready);
    void Drive(const std::shared_ptr<RoutineState>& state);
    /// Calls `hook` on every subsystem; one added meanwhile joins the same pass.
    template <class F>
    void ForEachSubsystem(F&& hook) {
        for (std::size_t i = 0; i < subsystems.size(); ++i) hook(*subsystems[i]);
    }
    void Finish(const std::shared_ptr<RoutineState>& state);
    void KillRoutine(const std::shared_ptr<RoutineState>& state);
    void FlushDestroys();
    void DestroyNow(Object* object);
    void DestroyComponent(Component& c);
    void DestroyTree(GameObject& root);
    bool HoldsTeardown(const GameObject& root) const;
    void RunSceneOperations();
    Scene& BuildScene(int buildIndex);
    Scene& NewScene(std::string name, int buildIndex);
    void DestroyRoots(Scene& scene);
    void UnloadNow(Scene& scene);
    void FreeUnloadedScenes();
    GameObject* CloneTree(const GameObject& source, Transform* parent, Scene& scene, CloneContext& ctx);

    std::vector<SceneEntry> buildList;
    std::deque<std::unique_ptr<Scene>> scenes;  // hidden, loaded and just-unloaded scenes
    std::vector<Scene*> loaded;
    Scene* active = nullptr;
    Scene* survivors = nullptr;
    Scene* prefabs = nullptr;
    Scene* building = nullptr;
    std::vector<SceneOperation> sceneOps;

    std::vector<Component*> runningList;  // sorted by (order, sequence); nullptr = removed
    std::vector<Component*> pendingRunning;
    std::vector<Component*> pendingStart;
    std::uint64_t nextSequence = 1;
    std::uint64_t nextRoutineSequence = 1;
    int iterating = 0;
    int teardowns = 0;  // destroys in progress (trees and single components)

    std::vector<std::shared_ptr<RoutineState>> nextFrameWaits;
    std::vector<std::shared_ptr<RoutineState>> timedWaits;
    std::vector<std::shared_ptr<RoutineState>> fixedWaits;
    std::vector<std::shared_ptr<RoutineState>> operationWaits;
    std::vector<std::shared_ptr<RoutineState>> resumeSoon;  // waiters of stopped routines
    std::vector<std::shared_ptr<RoutineState>> scratchPending, scratchDue, scratchKeep;

    std::vector<PendingDestroy> destroyQueue;
    std::vector<Subsystem*> subsystems;
    std::vector<std::unique_ptr<Subsystem>> ownedSubsystems;
    TimeState time;
    std::unique_ptr<RunState> runState = std::make_unique<RunState>();
    Runtime* previous = nullptr;
    bool shuttingDown = false;
};

// ---- free functions in the style of the game code ----

/// Destroys an object or a component at the end of the frame, or `delay` scaled seconds later.
inline void Destroy(Object* object, double delay = 0.0) { Runtime::Current().Destroy(object, delay); }
/// Copies an object tree (a prefab or a live object) and runs the copy.
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return Runtime::Current().Instantiate(original, parent);
}
/// Marks a root object to survive scene unloads.
inline void DontDestroyOnLoad(GameObject& object) { Runtime::Current().DontDestroyOnLoad(object); }

/// The first enabled component of type T on an active object, in hierarchy order over the
/// loaded scenes and the surviving scene (with `includeInactive`, any), or nullptr.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Runtime::Current().ForEachObject(includeInactive, [&](GameObject& go) {
        for (const auto& c : go.Components()) {
            auto* t = dynamic_cast<T*>(c.get());
            if (t && (includeInactive || c->Enabled())) { found = t; return false; }
        }
        return true;
    });
    return found;
}
/// Every enabled component of type T on an active object in the loaded scenes and the
/// surviving scene (with `includeInactive`, every one), in hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Runtime::Current().ForEachObject(includeInactive, [&](GameObject& go) {
        for (const auto& c : go.Components()) {
            auto* t = dynamic_cast<T*>(c.get());
            if (t && (includeInactive || c->Enabled())) out.push_back(t);
        }
        return true;
    });
    return out;
}

}  // namespace engine
