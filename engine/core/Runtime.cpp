/*
 * Drives the life of scenes, objects, components and coroutine routines, with Frame as the hub. A
 * frame runs input, Start, fixed steps, Update, routine resumes, tweens, LateUpdate and rendering,
 * then the queued destroys and scene operations. An enabled component goes through pendingRunning
 * into runningList, which is kept sorted by RunsBefore, and through pendingStart to its single
 * Start. Callbacks may free objects that a loop still has to visit, so the loops hold Lifelines
 * and test them before touching an object again. The constructor makes a runtime the thread's
 * current one and the destructor puts back its predecessor, so runtimes nest and must be destroyed
 * in reverse order of making.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ScratchVector.h"

namespace engine {

namespace {
thread_local Runtime* current = nullptr;

// Lower execution order first, then the earlier created. With order and sequence written as pairs,
// (-10, 7) comes before (0, 3), which comes before (0, 9). Both arguments are dereferenced, so a
// list with nulled entries must be compacted before it is sorted or merged with this.
bool RunsBefore(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->CreationSequence() < b->CreationSequence();
}

// Removes every entry equal to value and keeps the order of the rest. The value must not be a
// reference to an element of v itself, because remove overwrites elements while it is still
// comparing against it.
template <class Vec, class T>
void EraseValue(Vec& v, const T& value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}
}  // namespace

// Becomes current before anything else is made. The two built-in scenes are kept out of the loaded
// list, so TargetScene does not pick them and the unloading loops, which work on that list, do not
// reach them.
Runtime::Runtime() : previous(current) {
    current = this;
    survivors = &NewScene("DontDestroyOnLoad", -1);
    survivors->loaded = true;
    prefabs = &NewScene("Prefabs", -1);
    prefabs->runs = false;
    prefabs->loaded = true;
}

Runtime::~Runtime() {
    // Whatever the teardown reaches through RunLocal is this run's.
    current = this;
    Shutdown();
    // Free prefabs and every remaining scene before the runtime goes away (transforms let go
    // of each other as they are freed, so the order does not matter).
    for (auto& s : scenes) {
        // The root list holds bare pointers to what objects owns, so it is emptied first and
        // points at nothing freed while the objects go.
        s->roots.clear();
        s->rootHoles = 0;
        s->objects.clear();
    }
    // While its values go, the run's state still answers RunLocal.
    runState->Clear();
    runState.reset();
    // Puts back the runtime that was current when this one was constructed, whatever was current
    // just before the destructor ran.
    current = previous;
}

// The scene is owned by the scenes list and lives on the heap, so the returned reference stays
// good when that list grows. It is not yet in the loaded list; callers that want it there add it
// themselves.
Scene& Runtime::NewScene(std::string name, int buildIndex) {
    auto s = std::make_unique<Scene>();
    s->name = std::move(name);
    s->buildIndex = buildIndex;
    Scene* raw = s.get();
    scenes.push_back(std::move(s));
    return *raw;
}

// Needs a runtime on this thread, since the pointer is dereferenced unchecked. Code that may run
// without one asks CurrentOrNull.
Runtime& Runtime::Current() { return *current; }
Runtime* Runtime::CurrentOrNull() { return current; }

// ---------------------------------------------------------------- scenes

void Runtime::SetBuildList(std::vector<SceneEntry> entries) { buildList = std::move(entries); }

// Builds the scene before returning and leaves the scenes already loaded in place. The index must
// lie inside the build list; the range check is in LoadSceneAsync, not here.
Scene& Runtime::LoadScene(int buildIndex) { return BuildScene(buildIndex); }

// Only queues the load; RunSceneOperations builds the scene at the end of a frame. A bad index
// yields an operation that is already done, so a routine waiting on it goes on instead of hanging.
// With three entries, 0 to 2 are accepted, while -1 and 3 are refused.
AsyncOperation Runtime::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto state = std::make_shared<OperationState>();
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList.size()) {
        Log::Error("scene " + std::to_string(buildIndex) + " is not in the build list");
        state->done = true;
        return AsyncOperation(state);
    }
    sceneOps.push_back({true, buildIndex, nullptr, mode, state});
    return AsyncOperation(state);
}

AsyncOperation Runtime::UnloadSceneAsync(Scene* scene) {
    auto state = std::make_shared<OperationState>();
    if (!scene || !scene->loaded || scene->unloading || scene == survivors || scene == prefabs) {
        Log::Warning("unload of a scene that is not loaded");
        state->done = true;
        return AsyncOperation(state);
    }
    // Set when the unload is asked for, not when it happens, so a second request in the same frame
    // is refused above. The scene stays loaded and its objects keep running until the queue is
    // worked off.
    scene->unloading = true;
    sceneOps.push_back({false, scene->buildIndex, scene, LoadSceneMode::Additive, state});
    return AsyncOperation(state);
}

Scene* Runtime::GetSceneAt(std::size_t position) const { return position < loaded.size() ? loaded[position] : nullptr; }

// When a scene has been loaded more than once, the copy loaded first is returned.
Scene* Runtime::GetSceneByBuildIndex(int buildIndex) const {
    for (Scene* s : loaded)
        if (s->buildIndex == buildIndex) return s;
    return nullptr;
}

bool Runtime::SetActiveScene(Scene* scene) {
    if (!scene || std::find(loaded.begin(), loaded.end(), scene) == loaded.end()) return false;
    active = scene;
    return true;
}

// Moves the whole tree the object belongs to, starting from its topmost ancestor, because a scene
// unload destroys by root. Ownership passes object by object from the old scene to the survivors
// scene; no callback is made here. Objects of the prefab scene, which does not run, are left where
// they are.
void Runtime::DontDestroyOnLoad(GameObject& object) {
    Transform* root = object.GetTransform().Root();
    GameObject& top = root->GetGameObject();
    if (top.teardown != GameObject::Teardown::None) {
        Log::Warning("'" + top.Name() + "' is being destroyed: it cannot survive scene loads", &top);
        return;
    }
    Scene* from = top.GetScene();
    if (!from || from == survivors || !from->runs) return;
    top.VisitTree(true, [&](const GameObject& go) {
        if (auto owned = from->Release(const_cast<GameObject*>(&go))) survivors->Adopt(std::move(owned));
        return true;
    });
}

// Picks the scene that receives new root objects. A scene under construction wins over the active
// one, so what its build function creates lands in it. With nothing loaded, an untitled scene is
// made and becomes active, so callers get a usable scene in each case.
Scene& Runtime::TargetScene() {
    if (building) return *building;
    if (active) return *active;
    if (!loaded.empty()) return *loaded.front();
    Scene& untitled = NewScene("Untitled", -1);
    untitled.loaded = true;
    loaded.push_back(&untitled);
    active = &untitled;
    return untitled;
}

Scene& Runtime::BuildScene(int buildIndex) {
    Scene* scene = &NewScene(buildList[static_cast<std::size_t>(buildIndex)].name, buildIndex);
    loaded.push_back(scene);
    if (!active) active = scene;

    // Builds can nest: a build function may load another scene, and the outer one must be the
    // target again afterwards. While building names this scene, OnAttached does not wake
    // components added to it, so no Awake runs against a half-built scene.
    Scene* outer = building;
    building = scene;
    if (auto& build = buildList[static_cast<std::size_t>(buildIndex)].build) build(*scene);
    building = outer;

    // The scene's objects are created; now they wake up and enable, in execution order.
    scene->loaded = true;
    std::vector<Component*> wake;
    for (GameObject* root : std::vector<GameObject*>(scene->RootObjects())) CollectRunnable(*root, wake, true);
    // The components of all roots go in as one list, so execution order holds across the whole
    // scene and not just within each root.
    Activate(wake);
    return *scene;
}

void Runtime::DestroyRoots(Scene& scene) {
    // Handlers may create objects in the scene while it empties (it can still be the active
    // one), or destroy other roots at once: a few passes over snapshots held by lifelines.
    for (int pass = 0; pass < 8 && !scene.objects.empty(); ++pass) {
        // At most eight passes, so a handler that creates a new object each time one is destroyed
        // cannot keep this going for ever. What is left then is reported by UnloadNow. A root is
        // destroyed only if it is still alive, still in this scene and still without a parent when
        // its turn comes.
        std::vector<GameObject*> roots(scene.RootObjects());
        std::vector<std::shared_ptr<Lifeline>> lives;
        lives.reserve(roots.size());
        for (GameObject* root : roots) lives.push_back(root->Life());
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (lives[i]->object && roots[i]->GetScene() == &scene && !roots[i]->GetTransform().Parent())
                DestroyTree(*roots[i]);
    }
}

// The scene counts as loaded until its objects are gone, so OnDisable and OnDestroy handlers can
// still find it. The Scene itself stays allocated until FreeUnloadedScenes, since queued
// operations may still point at it.
void Runtime::UnloadNow(Scene& scene) {
    DestroyRoots(scene);
    scene.loaded = false;
    scene.unloading = false;
    EraseValue(loaded, &scene);
    if (active == &scene) active = loaded.empty() ? nullptr : loaded.front();
    // Objects made in it by handlers while it emptied stay behind; they never run.
    if (!scene.objects.empty())
        Log::Error("scene '" + scene.name + "' still holds " + std::to_string(scene.objects.size()) +
                   " objects after its unload");
}

void Runtime::RunSceneOperations() {
    std::vector<SceneOperation> ops;
    // The queue is taken over before any work, so operations requested by Awake or OnDestroy
    // handlers during this loop wait for the next frame's call.
    ops.swap(sceneOps);
    for (auto& op : ops) {
        // A single load first empties the loaded list; the bound of 64 ends this even if handlers
        // keep loading scenes meanwhile. An unload whose scene an earlier operation has already
        // unloaded is skipped, yet still marked done. Reading op.scene is valid for it because
        // scenes are freed only after the loop.
        if (op.load) {
            if (op.mode == LoadSceneMode::Single)
                for (int guard = 0; guard < 64 && !loaded.empty(); ++guard) UnloadNow(*loaded.front());
            BuildScene(op.buildIndex);
        } else if (op.scene->loaded) {
            UnloadNow(*op.scene);
        }
        op.state->progress = 1.0f;
        op.state->done = true;
    }
    FreeUnloadedScenes();
}

void Runtime::FreeUnloadedScenes() {
    // Handles to the objects of an unloaded scene read empty already; the scene itself goes
    // too, or a run that reloads its level for hours grows with every load. A scene that an
    // operation queued meanwhile still names, or that something was created in while it went,
    // stays until a later frame.
    if (building) return;
    std::erase_if(scenes, [&](const std::unique_ptr<Scene>& s) {
        const Scene* scene = s.get();
        if (scene->loaded || scene == survivors || scene == prefabs || !scene->objects.empty()) return false;
        for (const SceneOperation& op : sceneOps)
            if (op.scene == scene) return false;
        return true;
    });
}

// ---------------------------------------------------------------- objects

GameObject* Runtime::CloneTree(const GameObject& source, Transform* parent, Scene& scene, CloneContext& ctx) {
    // Copies one object, then calls itself for each child. No callback is made on the copies here:
    // they get their sequence numbers directly instead of through OnAttached, and Instantiate
    // wakes the finished tree.
    auto owned = std::make_unique<GameObject>(source.Name());
    GameObject* copy = owned.get();
    const Transform& st = source.GetTransform();
    // A derived transform (a RectTransform) is copied whole; its pose is set after the swap,
    // which would otherwise carry over the fresh object's default pose.
    if (typeid(st) != typeid(Transform) && st.cloner) copy->ReplaceTransform(st.cloner(st));
    copy->transform->localPosition = st.localPosition;
    copy->transform->localRotation = st.localRotation;
    copy->transform->localScale = st.localScale;
    // Records which copy stands for which original. The whole tree is mapped before Instantiate
    // calls Finish, so the mapping is complete by then.
    ctx.Map(&source, copy);
    ctx.Map(&st, copy->transform);
    copy->layer = source.layer;
    copy->tag = source.tag;
    copy->activeSelf = source.activeSelf;
    scene.Adopt(std::move(owned));
    if (parent) {
        // Adopt took the copy in as a root. A copy with a parent has to leave the root list, or a
        // walk over the roots would meet it twice: once there and once below its parent.
        scene.RemoveRoot(copy);
        copy->transform->parent = parent;
        parent->children.push_back(copy->transform);
        copy->transform->Invalidate();
    }
    // Starts at 1 because entry 0 is the transform, which has been copied above. Sequence numbers
    // rise in copying order, so among equal execution orders a parent's components run before
    // those of its children.
    for (std::size_t i = 1; i < source.components.size(); ++i) {
        const Component& c = *source.components[i];
        if (!c.cloner) {
            Log::Error("component of '" + source.Name() + "' cannot be copied; the copy goes without it");
            continue;
        }
        std::unique_ptr<Component> clone = c.cloner(c);
        ctx.Map(&c, clone.get());
        clone->owner = copy;
        clone->cloner = c.cloner;
        clone->sequence = nextSequence++;
        clone->order = clone->ExecutionOrder();
        copy->components.push_back(std::move(clone));
    }
    for (Transform* child : st.children) CloneTree(child->GetGameObject(), copy->transform, scene, ctx);
    return copy;
}

GameObject* Runtime::Instantiate(const GameObject& original, Transform* parent) {
    if (parent && parent->GetGameObject().teardown != GameObject::Teardown::None) {
        Log::Warning("copy of '" + original.Name() + "' made at the root: its parent '" +
                         parent->GetGameObject().Name() + "' is being destroyed",
                     &original);
        parent = nullptr;
    }
    Scene& scene = parent ? *parent->GetGameObject().GetScene() : TargetScene();
    GameObject* copy = nullptr;
    {
        CloneContext ctx;
        copy = CloneTree(original, parent, scene, ctx);
        // A local pose only means something relative to its parent. When a child is copied to the
        // root, the copy takes the original's world position and rotation: a child at local (1, 0,
        // 0) under an unrotated, unscaled parent at (10, 0, 0) gives a copy at (11, 0, 0). The
        // scale stays the local one.
        if (!parent && original.GetTransform().Parent()) {
            copy->transform->localPosition = original.GetTransform().Position();
            copy->transform->localRotation = original.GetTransform().Rotation();
            copy->transform->Invalidate();
        }
        ctx.Finish();
    }
    // A copy that is inactive gets no Awake yet; OnActiveChanged collects its components when it
    // is switched on.
    if (copy->ActiveInHierarchy()) {
        std::vector<Component*> wake;
        CollectRunnable(*copy, wake, true);
        Activate(wake);
    }
    return copy;
}

// Queues the object by its lifeline, so asking twice, or destroying it earlier by other means,
// does no harm. Without a delay it is flagged at once and due at -1, which is at or before any
// clock value from zero up. With a delay the time is scaled: asked at 10 with delay 2, it is due
// at 12, and this call leaves its flag as it was.
void Runtime::Destroy(Object* object, double delay) {
    if (!object) return;
    object->destroying = delay <= 0.0 ? true : object->destroying;
    destroyQueue.push_back({object->Life(), delay > 0.0 ? time.time + delay : -1.0});
}

void Runtime::DestroyImmediate(Object* object) {
    if (object) DestroyNow(object);
}

void Runtime::FlushDestroys() {
    // Destroys requested while flushing (OnDestroy handlers) are flushed in the same pass.
    for (int guard = 0; guard < 64; ++guard) {
        std::vector<PendingDestroy> due, later;
        for (auto& d : destroyQueue) (d.at <= time.time ? due : later).push_back(std::move(d));
        // The later entries go back before any callback runs, so requests made by OnDestroy
        // handlers join this queue and are seen by the next pass. The loop ends when a pass finds
        // nothing due, or after 64 passes.
        destroyQueue = std::move(later);
        if (due.empty()) return;
        for (auto& d : due)
            if (d.life && d.life->object) DestroyNow(d.life->object);
    }
}

void Runtime::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyTree(*go);
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    // A transform is not destroyed on its own, since its object needs one; it goes when the object
    // goes. A component without an owner is ignored too.
    if (c && !c->isTransform && c->owner) DestroyComponent(*c);
}

// Every teardown follows one rule: take a snapshot, hold the lifelines, check again after
// every callback (a handler may destroy, move or add anything), and collect again once the
// callbacks of a phase are over.

void Runtime::DestroyComponent(Component& c) {
    // A component of a tree being torn down goes with that teardown; one whose own destroy is
    // running is already on its way.
    if (c.owner->teardown != GameObject::Teardown::None || c.dying) return;
    // OnDisable or OnDestroy may end up freeing this component, so c is touched after a callback
    // only if the lifeline still has its object.
    const std::shared_ptr<Lifeline> life = c.Life();
    c.dying = true;
    c.destroying = true;
    // Counts the teardowns now on the call stack, so that HoldsTeardown can answer without a walk
    // when there are none.
    ++teardowns;
    if (c.running) DisableOne(c);
    if (life->object) {
        StopAllRoutines(c);
        if (c.awoken) {
            // Cleared before the call, so a handler that leads back here cannot cause a second
            // OnDestroy. A component that never woke gets no OnDestroy.
            c.awoken = false;
            c.OnDestroy();
        }
    }
    if (life->object) {
        ForEachSubsystem([&c](Subsystem& s) { s.OnComponentDestroyed(c); });
        if (c.startQueued) {
            c.startQueued = false;
            EraseValue(pendingStart, &c);
        }
        auto& list = c.owner->components;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
        if (it != list.end()) {
            // Taken out of the owner's list before it is freed, so its destructor does not run
            // while the list still holds it.
            std::unique_ptr<Component> doomed = std::move(*it);
            list.erase(it);
        }
    }
    --teardowns;
}

// True if the tree contains an object in teardown or a component whose destruction is still on the
// call stack, for instance when an OnDestroy handler destroys the parent of its own object. The
// walk stops at the first one found.
bool Runtime::HoldsTeardown(const GameObject& root) const {
    if (teardowns == 0) return false;
    bool found = false;
    root.VisitTree(true, [&](const GameObject& go) {
        if (go.teardown != GameObject::Teardown::None) found = true;
        for (const auto& c : go.components) found = found || c->dying;
        return !found;
    });
    return found;
}

namespace {
void CollectTree(GameObject& root, std::vector<GameObject*>& tree) {
    tree.clear();
    root.VisitTree(true, [&](const GameObject& go) {
        tree.push_back(const_cast<GameObject*>(&go));
        return true;
    });
}

void CollectComponents(const std::vector<GameObject*>& tree, std::vector<Component*>& list,
                       std::vector<std::shared_ptr<Lifeline>>& lives) {
    list.clear();
    lives.clear();
    for (GameObject* go : tree)
        for (const auto& c : go->Components()) {
            list.push_back(c.get());
            lives.push_back(c->Life());
        }
}
}  // namespace

void Runtime::DestroyTree(GameObject& root) {
    using Stage = GameObject::Teardown;
    if (root.teardown != Stage::None) return;  // its teardown is running and frees it
    if (HoldsTeardown(root)) {
        // Freeing it now would free objects whose own teardown is still running.
        Log::Warning("'" + root.Name() + "' holds an object being destroyed: it is destroyed at the end of the frame", &root);
        // Back into the queue without a delay. If FlushDestroys is running already, its next pass
        // picks it up, by which time the inner teardown has returned.
        Destroy(&root);
        return;
    }
    const std::shared_ptr<Lifeline> rootLife = root.Life();
    ++teardowns;
    std::vector<GameObject*> tree;
    std::vector<Component*> list;
    std::vector<std::shared_ptr<Lifeline>> lives;

    // 1. OnDisable for every running component, in hierarchy order. An object moved out of
    //    the tree meanwhile (a pooled effect going back to its holder) leaves the teardown.
    CollectTree(root, tree);
    for (GameObject* go : tree) {
        go->teardown = Stage::Disabling;
        go->destroying = true;
    }
    // A handler may enable or add further components, so passes repeat until one disables nothing,
    // four at most. If the first pass disables three and a handler enables a fourth, the second
    // pass disables that one and the third finds none and stops.
    for (int pass = 0; pass < 4; ++pass) {
        CollectComponents(tree, list, lives);
        bool disabled = false;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // An object that left the tree has had its mark reset by OnLeftTeardown, so the
            // remaining entries of its components are passed over.
            if (!lives[i]->object || list[i]->owner->teardown != Stage::Disabling) continue;
            if (list[i]->running) {
                DisableOne(*list[i]);
                disabled = true;
            } else {
                StopAllRoutines(*list[i]);
            }
        }
        if (!rootLife->object) break;
        CollectTree(root, tree);
        if (!disabled) break;
    }

    // 2. OnDestroy for every awoken component of what is left; from here nothing leaves.
    if (rootLife->object) {
        // Marks also the objects that joined during the disabling phase. MayReparent refuses to
        // move a doomed object, so the tree cannot lose members while OnDestroy handlers run.
        for (GameObject* go : tree) go->teardown = Stage::Doomed;
        CollectComponents(tree, list, lives);
        for (std::size_t i = 0; i < list.size(); ++i) {
            Component& c = *list[i];
            if (!lives[i]->object || c.isTransform || !c.awoken) continue;
            c.awoken = false;
            c.OnDestroy();
        }
    }

    // 3. Engine hooks, then the objects are freed children first.
    if (rootLife->object) {
        CollectTree(root, tree);
        CollectComponents(tree, list, lives);
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!lives[i]->object) continue;
            Component& c = *list[i];
            if (c.running) Forget(c);  // cannot happen by the rules above; never left dangling
            ForEachSubsystem([&c](Subsystem& s) { s.OnComponentDestroyed(c); });
            if (c.startQueued) {
                c.startQueued = false;
                EraseValue(pendingStart, &c);
            }
        }
        CollectTree(root, tree);
        root.GetTransform().DetachFromParent();
        for (GameObject* go : tree) {
            // Cuts the links inside the tree before anything is freed, so no destructor follows
            // one to an object that has already gone.
            go->transform->parent = nullptr;
            go->transform->children.clear();
        }
        std::vector<std::unique_ptr<GameObject>> doomed;
        // All objects leave their scenes first and are freed afterwards. Popping from the back
        // frees them in the reverse of visiting order. The reference root is dead after this, so
        // nothing below may use it.
        doomed.reserve(tree.size());
        for (GameObject* go : tree)
            if (Scene* s = go->GetScene())
                if (auto owned = s->Release(go)) doomed.push_back(std::move(owned));
        while (!doomed.empty()) doomed.pop_back();
    }
    --teardowns;
}

// Visits the loaded scenes in load order, then the survivors, but not the prefabs. Objects being
// destroyed are skipped, though the walk goes on past them. It ends as soon as visit returns
// false. The loaded list is walked directly, so visit must not load or unload a scene on the spot.
void Runtime::ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    auto walk = [&](Scene* s) {
        if (!s->loaded) return true;
        for (GameObject* root : s->RootObjects()) {
            bool go = root->VisitTree(includeInactive, [&](const GameObject& g) {
                if (g.IsDestroying()) return true;
                return visit(const_cast<GameObject&>(g));
            });
            if (!go) return false;
        }
        return true;
    };
    for (Scene* s : loaded)
        if (!walk(s)) return;
    walk(survivors);
}

// ---------------------------------------------------------------- lifecycle

void Runtime::OnAttached(Component& c) {
    c.sequence = nextSequence++;
    c.order = c.ExecutionOrder();
    // Outside a build, Awake and OnEnable run inside the call that attaches the component. Under
    // an inactive object it waits for OnActiveChanged, and in a scene being built it waits for the
    // end of BuildScene.
    if (c.isTransform || !c.owner->ActiveInHierarchy() || building == c.owner->GetScene()) return;
    Activate({&c});
}

// Under an inactive object nothing happens now: the enabled flag is kept, and CollectRunnable
// reads it when the object is activated.
void Runtime::OnEnabledChanged(Component& c) {
    if (c.isTransform || !c.owner->ActiveInHierarchy()) return;
    if (c.enabled && !c.running) Activate({&c});
    else if (!c.enabled && c.running) DisableOne(c);
}

void Runtime::OnActiveChanged(GameObject& object) {
    const bool nowActive = object.ActiveInHierarchy();
    if (nowActive) {
        ScratchVector<Component*> wake;
        CollectRunnable(object, *wake, true);
        Activate(*wake);
    } else {
        ScratchVector<Component*> stop;
        // The tree is already inactive at this point, so the visit has to include inactive objects
        // or it would find nothing to stop.
        object.VisitTree(true, [&](const GameObject& go) {
            for (auto& c : go.components)
                if (c->running) stop->push_back(c.get());
            return true;
        });
        Deactivate(*stop);
    }
}

// An object may leave a teardown during its disabling phase only if its parent is part of the same
// teardown. When A with child B is destroyed, B may be moved out by an OnDisable handler, but A,
// the root of the teardown, may not; once both are doomed, neither can move. Nothing may be moved
// under a parent in teardown.
bool Runtime::MayReparent(const GameObject& child, const Transform* newParent) const {
    using Stage = GameObject::Teardown;
    const char* refusal = nullptr;
    const Transform* parent = child.transform->parent;
    if (newParent && newParent->owner && newParent->owner->teardown != Stage::None)
        refusal = "its new parent is being destroyed";
    else if (child.teardown == Stage::Doomed)
        refusal = "it is being destroyed";
    else if (child.teardown == Stage::Disabling && (!parent || parent->owner->teardown == Stage::None))
        refusal = "it is being destroyed";
    if (!refusal) return true;
    Log::Warning("'" + child.Name() + "' not re-parented: " + refusal, &child);
    return false;
}

void Runtime::OnLeftTeardown(GameObject& object) {
    object.VisitTree(true, [](const GameObject& go) {
        auto& g = const_cast<GameObject&>(go);
        g.teardown = GameObject::Teardown::None;
        g.destroying = false;
        return true;
    });
}

// Visits active objects only, so a child that is itself switched off stays asleep. A disabled
// component is still collected if it has not woken, because Awake does not depend on the enabled
// flag.
void Runtime::CollectRunnable(GameObject& root, std::vector<Component*>& out, bool) {
    root.VisitTree(false, [&](const GameObject& go) {
        for (auto& c : go.components)
            if (!c->isTransform && (!c->awoken || (c->enabled && !c->running))) out.push_back(c.get());
        return true;
    });
}

void Runtime::Activate(const std::vector<Component*>& list) {
    // Execution order, then creation order, then the list's order: what a stable sort gives,
    // without the buffer it would allocate.
    ScratchVector<std::size_t> order;
    for (std::size_t i = 0; i < list.size(); ++i) order->push_back(i);
    std::sort(order->begin(), order->end(), [&](std::size_t a, std::size_t b) {
        if (RunsBefore(list[a], list[b])) return true;
        return !RunsBefore(list[b], list[a]) && a < b;
    });
    ScratchVector<Component*> sortedList;
    std::vector<Component*>& sorted = *sortedList;
    for (std::size_t i : *order) sorted.push_back(list[i]);
    ScratchVector<std::shared_ptr<Lifeline>> livesList;
    std::vector<std::shared_ptr<Lifeline>>& lives = *livesList;
    // All lifelines are taken before the first callback, because an Awake may free components
    // later in the list.
    for (Component* c : sorted) lives.push_back(c->Life());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (!lives[i]->object) continue;  // destroyed by an earlier Awake
        Component& c = *sorted[i];
        if (!c.owner->ActiveInHierarchy() || c.IsDestroying()) continue;
        if (!c.awoken) {
            // Set before the call, so an activation triggered from within Awake does not wake the
            // component again.
            c.awoken = true;
            c.Awake();
            if (!lives[i]->object) continue;
        }
        // Checked afresh, as Awake may have disabled the component, deactivated its object, or
        // already had it enabled through a nested activation. Each component is woken and enabled
        // before the next one's turn.
        if (c.enabled && !c.running && c.owner->ActiveInHierarchy()) EnableOne(c);
    }
}

void Runtime::Deactivate(const std::vector<Component*>& list) {
    // An OnDisable handler may destroy a later component of the list at once, or move its
    // object out of the deactivated tree (where it goes on running).
    ScratchVector<std::shared_ptr<Lifeline>> livesList;
    std::vector<std::shared_ptr<Lifeline>>& lives = *livesList;
    for (Component* c : list) lives.push_back(c->Life());
    for (std::size_t i = 0; i < list.size(); ++i)
        if (lives[i]->object && list[i]->running && !list[i]->owner->ActiveInHierarchy()) DisableOne(*list[i]);
}

// All bookkeeping comes before OnEnable, so a handler that disables the component at once finds it
// running and DisableOne can undo everything. It joins pendingRunning, not runningList, which
// leaves a step in progress undisturbed.
void Runtime::EnableOne(Component& c) {
    c.running = true;
    pendingRunning.push_back(&c);
    if (!c.started && !c.startQueued) {
        c.startQueued = true;
        pendingStart.push_back(&c);
    }
    c.OnEnable();
}

void Runtime::DisableOne(Component& c) {
    // Comes before OnDisable, so the handler sees a component that is no longer running and whose
    // routines are stopped.
    Forget(c);
    const std::shared_ptr<Lifeline> life = c.Life();
    c.OnDisable();
    // What it listened to ends with the disable, unless OnDisable enabled it again.
    if (life->object && !c.running) c.StopListening();
}

// Takes the component out of the running and start queues without any callback. The started flag
// stays, so one that is enabled again does not get a second Start. Clearing startQueued also
// reaches RunStarts, which works on a batch already taken from the queue.
void Runtime::Forget(Component& c) {
    c.running = false;
    // Removed entries are nulled, not erased, so that a step in progress keeps its indices.
    if (c.runningIndex < runningList.size() && runningList[c.runningIndex] == &c) runningList[c.runningIndex] = nullptr;
    EraseValue(pendingRunning, &c);
    if (c.startQueued) {
        c.startQueued = false;
        EraseValue(pendingStart, &c);
    }
    StopAllRoutines(c);
}

// Does nothing during a step, because it moves entries and renumbers them. Holes go first, as
// RunsBefore cannot compare null. Then only the newcomers are sorted and merged in: running orders
// 0 and 5 with a pending 3 give 0, 3, 5. The renumbering at the end is what lets Forget find its
// entry without a search.
void Runtime::MergePending() {
    if (iterating > 0) return;
    const bool hasHoles = std::find(runningList.begin(), runningList.end(), nullptr) != runningList.end();
    if (pendingRunning.empty() && !hasHoles) return;
    if (hasHoles) EraseValue(runningList, nullptr);
    if (!pendingRunning.empty()) {
        std::stable_sort(pendingRunning.begin(), pendingRunning.end(), RunsBefore);
        std::vector<Component*> merged;
        merged.reserve(runningList.size() + pendingRunning.size());
        std::merge(runningList.begin(), runningList.end(), pendingRunning.begin(), pendingRunning.end(),
                   std::back_inserter(merged), RunsBefore);
        runningList.swap(merged);
        pendingRunning.clear();
    }
    for (std::size_t i = 0; i < runningList.size(); ++i) runningList[i]->runningIndex = i;
}

void Runtime::RunStarts() {
    std::vector<Component*> batch;
    // Components enabled by a Start handler go into the emptied queue and get their own Start in
    // the next frame.
    batch.swap(pendingStart);
    std::stable_sort(batch.begin(), batch.end(), RunsBefore);
    std::vector<std::shared_ptr<Lifeline>> lives;
    lives.reserve(batch.size());
    for (Component* c : batch) lives.push_back(c->Life());
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (!lives[i]->object) continue;
        Component& c = *batch[i];
        if (!c.startQueued) continue;  // disabled meanwhile: queued again when re-enabled
        c.startQueued = false;
        if (c.running && !c.started) {
            c.started = true;
            c.Start();
        }
    }
}

void Runtime::ForEachRunning(void (Component::*step)()) {
    MergePending();
    ++iterating;
    // The length is fixed here and newcomers wait in pendingRunning, so a component enabled during
    // the step does not take part in it. Entries nulled by Forget are skipped, as are components
    // that have not had their Start.
    const std::size_t n = runningList.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = runningList[i];
        if (c && c->started) (c->*step)();
    }
    --iterating;
}

// Includes components enabled since the last merge, so Shutdown tells them about the quit as well.
std::vector<Component*> Runtime::RunningComponents() const {
    std::vector<Component*> out;
    for (Component* c : runningList)
        if (c) out.push_back(c);
    for (Component* c : pendingRunning) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), RunsBefore);
    return out;
}

// ---------------------------------------------------------------- routines

RoutineHandle Runtime::StartRoutine(Component& host, Routine routine) {
    if (!routine.Valid()) return {};
    if (!host.IsActiveAndEnabled() || host.IsDestroying()) {
        Log::Debug("routine not started: its host '" + host.GetGameObject().Name() + "' is inactive");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    // The state now owns the coroutine and must destroy its frame. The promise points back at the
    // state, and the host's list lets StopAllRoutines find it.
    state->handle = routine.Release();
    state->handle.promise().state = state.get();
    state->host = &host;
    state->sequence = nextRoutineSequence++;
    host.routines.push_back(state);
    RoutineHandle handle(state);
    // Runs the routine at once up to its first wait, so the returned handle may belong to one that
    // has already finished.
    Drive(state);
    return handle;
}

void Runtime::Drive(const std::shared_ptr<RoutineState>& keep) {
    // Holds its own reference, since the caller's may sit in a container that changes while the
    // routine runs.
    std::shared_ptr<RoutineState> state = keep;
    if (state->dead || state->finished || !state->handle) return;
    state->wait = WaitKind::None;
    state->running = true;
    state->handle.resume();
    state->running = false;
    // The routine was stopped while it ran. KillRoutine cannot destroy a frame that is executing,
    // so it only marks it and the frame is destroyed here, once it has suspended.
    if (state->dead) {
        if (state->handle) {
            state->handle.destroy();
            state->handle = {};
        }
        return;
    }
    if (state->handle.done()) Finish(state);
}

void Runtime::Finish(const std::shared_ptr<RoutineState>& state) {
    state->finished = true;
    state->handle.destroy();
    state->handle = {};
    EraseValue(state->host->routines, state);
    // Moved out first, then each routine waiting on this one resumes right away, in the order in
    // which they began to wait.
    auto waiters = std::move(state->waiters);
    for (auto& w : waiters)
        if (!w->dead && w->wait == WaitKind::Routine) Drive(w);
}

// The wait lists are not searched; ResumeReady drops dead entries when it next goes through them.
// Routines that waited on this one do not resume here, in the middle of a teardown perhaps, but
// after Update in a later part of the frame loop.
void Runtime::KillRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state->dead || state->finished) return;
    state->dead = true;
    if (!state->running && state->handle) {
        state->handle.destroy();
        state->handle = {};
    }
    for (auto& w : state->waiters) resumeSoon.push_back(w);
    state->waiters.clear();
}

void Runtime::StopRoutine(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->dead || state->finished) return;
    KillRoutine(state);
    if (state->host) EraseValue(state->host->routines, state);
}

void Runtime::StopAllRoutines(Component& host) {
    auto list = std::move(host.routines);
    host.routines.clear();
    for (auto& s : list) s->dead = true;  // first all, so that none resumes a sibling
    for (auto& s : list) {
        // KillRoutine ignores a routine already marked dead, so the mark is lifted just for the
        // one being killed. Its later siblings stay marked while its frame, with its local
        // variables, is destroyed.
        s->dead = false;
        KillRoutine(s);
    }
}

// Notes the frame or fixed step in which the wait began, so the routine cannot resume within that
// same one. A scaled wait of 2 seconds begun at 5 wakes at 7, which takes 4 unscaled seconds at a
// time scale of 0.5. Negative waits count as zero and last until the next frame.
void Runtime::ArmWait(RoutineState& state, WaitKind kind, double seconds) {
    state.wait = kind;
    auto self = state.shared_from_this();
    switch (kind) {
        case WaitKind::NextFrame:
            state.armedFrame = time.frameCount;
            nextFrameWaits.push_back(self);
            break;
        case WaitKind::Scaled:
            state.armedFrame = time.frameCount;
            state.wakeAt = time.time + std::max(0.0, seconds);
            timedWaits.push_back(self);
            break;
        case WaitKind::Unscaled:
            state.armedFrame = time.frameCount;
            state.wakeAt = time.unscaledTime + std::max(0.0, seconds);
            timedWaits.push_back(self);
            break;
        case WaitKind::FixedStep:
            state.armedFrame = time.fixedStepCount;
            fixedWaits.push_back(self);
            break;
        default:
            break;
    }
}

// The target must not have ended yet: its waiters are handed on once, when it finishes or is
// killed.
void Runtime::WaitOnRoutine(RoutineState& waiter, RoutineState& target) {
    waiter.wait = WaitKind::Routine;
    target.waiters.push_back(waiter.shared_from_this());
}

void Runtime::WaitOnOperation(RoutineState& waiter, const std::shared_ptr<OperationState>& op) {
    waiter.wait = WaitKind::Operation;
    waiter.operation = op;
    waiter.armedFrame = time.frameCount;
    operationWaits.push_back(waiter.shared_from_this());
}

// Counts live entries of the four wait lists; routines waiting on another routine are not in them.
std::size_t Runtime::WaitingRoutineCount() const {
    std::size_t n = 0;
    for (const auto* list : {&nextFrameWaits, &timedWaits, &fixedWaits, &operationWaits})
        for (const auto& s : *list)
            if (!s->dead && !s->finished) ++n;
    return n;
}

void Runtime::ResumeReady(std::vector<std::shared_ptr<RoutineState>>& list,
                          const std::function<bool(const RoutineState&)>& ready) {
    if (list.empty()) return;
    // Scratch lists are members so that a frame's routine step allocates nothing once warm.
    std::vector<std::shared_ptr<RoutineState>>& pending = scratchPending;
    std::vector<std::shared_ptr<RoutineState>>& due = scratchDue;
    std::vector<std::shared_ptr<RoutineState>>& keep = scratchKeep;
    pending.clear();
    due.clear();
    keep.clear();
    // The list is emptied before any routine runs, so a routine that waits again can append to it
    // without disturbing this pass.
    pending.swap(list);
    for (auto& s : pending) {
        if (s->dead || s->finished) continue;
        (ready(*s) ? due : keep).push_back(std::move(s));
    }
    // The ones still waiting go back first; waits armed while resuming are appended after them.
    list.swap(keep);
    // Start sequences are unique, so no two keys tie: a plain sort gives the stable order
    // without the scratch buffer a stable sort allocates.
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        // Hosts may be compared because dead routines were dropped above, and destroying a
        // component kills its routines. Routines of one host run in the order they were started.
        if (a->host != b->host) return RunsBefore(a->host, b->host);
        return a->sequence < b->sequence;
    });
    // Only the frame loop calls this, never a routine, so the scratch lists are not re-entered.
    for (auto& s : due)
        if (!s->dead) Drive(s);
    due.clear();
    pending.clear();
}

// ---------------------------------------------------------------- frame loop

void Runtime::AddSubsystem(Subsystem* s) {
    // Adding the same subsystem twice has no effect. The runtime keeps a bare pointer and does not
    // own it, so the subsystem must be removed before it is destroyed.
    if (std::find(subsystems.begin(), subsystems.end(), s) == subsystems.end()) subsystems.push_back(s);
}

void Runtime::RemoveSubsystem(Subsystem* s) { EraseValue(subsystems, s); }

void Runtime::Frame(double realDelta) {
    TimeState& t = time;
    ++t.frameCount;
    // A paused run keeps counting frames (scripts and frame limits go on) but no clock moves.
    const double dt = Application::Paused() ? 0.0 : std::clamp(realDelta, 0.0, t.maximumDeltaTime);
    t.unscaledDeltaTime = dt;
    // The real delta has been cut to the maximum by now. With a real delta of 0.5, a maximum of
    // 0.1 and a time scale of 0.5, the unscaled delta is 0.1 and the scaled one 0.05.
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += dt;
    // Moves a fifth of the way to the new value: from 0.010, a delta of 0.020 gives 0.012.
    t.smoothDeltaTime += (t.deltaTime - t.smoothDeltaTime) * 0.2;

    ForEachSubsystem([](Subsystem& s) { s.PollInput(); });

    // While paused, input is polled and the picture is drawn, but starts, steps, routines, queued
    // destroys and scene operations all wait.
    if (Application::Paused()) {
        ForEachSubsystem([](Subsystem& s) { s.PrepareRender(); });
        ForEachSubsystem([](Subsystem& s) { s.Render(); });
        return;
    }

    MergePending();
    // Starts come before the fixed steps, so a component started now can get its first FixedUpdate
    // and Update in this same frame.
    RunStarts();

    // Physics steps while the accumulated scaled time holds one; the rest is dropped after a few.
    t.accumulator += t.deltaTime;
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the sum just short of it; the tiny
    // negative rest is set to zero after the loop. With steps of 0.02, an accumulated 0.05 runs
    // two and keeps 0.01. If at most three steps are allowed, 0.1 runs three and drops the
    // remaining 0.04. A step length of zero or less turns stepping off.
    while (t.fixedDeltaTime > 0.0 && t.accumulator + 1e-9 >= t.fixedDeltaTime) {
        if (steps == t.maxStepsPerFrame) {
            t.accumulator = 0.0;
            break;
        }
        // The step's length is fixed before any of its callbacks: a change made in FixedUpdate
        // or a contact handler applies from the next step.
        const double stepLength = t.fixedDeltaTime;
        t.stepLength = stepLength;
        t.inFixedStep = true;
        ForEachRunning(&Component::FixedUpdate);
        const float step = static_cast<float>(stepLength);
        ForEachSubsystem([step](Subsystem& s) { s.StepPhysics(step); });
        // Raised before the resumes. A routine that began to wait in this step's FixedUpdate at
        // count 7 resumes at 8, after the physics of the same step; if it waits again while
        // resuming, it notes 8 and stays for the next step.
        ++t.fixedStepCount;
        t.fixedTime += stepLength;
        const std::uint64_t stepNow = t.fixedStepCount;
        ResumeReady(fixedWaits, [stepNow](const RoutineState& s) { return stepNow > s.armedFrame; });
        t.inFixedStep = false;
        t.accumulator -= stepLength;
        ++steps;
    }
    if (t.accumulator < 0.0) t.accumulator = 0.0;

    ForEachRunning(&Component::Update);

    const std::uint64_t frame = t.frameCount;
    {
        auto soon = std::move(resumeSoon);
        resumeSoon.clear();
        for (auto& s : soon)
            if (!s->dead && !s->finished && s->wait == WaitKind::Routine) Drive(s);
    }
    ResumeReady(nextFrameWaits, [frame](const RoutineState& s) { return frame > s.armedFrame; });
    ResumeReady(timedWaits, [&t, frame](const RoutineState& s) {
        // Even a wait of zero seconds lasts until a later frame.
        if (frame <= s.armedFrame) return false;
        return (s.wait == WaitKind::Unscaled ? t.unscaledTime : t.time) + 1e-9 >= s.wakeAt;
    });
    // Queued scene operations finish at the end of a frame, so a waiting routine goes on in the
    // next one, after RunStarts has given the new scene's running components their Start.
    ResumeReady(operationWaits, [frame](const RoutineState& s) {
        return frame > s.armedFrame && (!s.operation || s.operation->done);
    });

    ForEachSubsystem([&t](Subsystem& s) {
        s.AnimateTweens(static_cast<float>(t.deltaTime), static_cast<float>(t.unscaledDeltaTime));
    });

    ForEachRunning(&Component::LateUpdate);

    ForEachSubsystem([](Subsystem& s) { s.PrepareRender(); });
    ForEachSubsystem([](Subsystem& s) { s.Render(); });

    ForEachSubsystem([](Subsystem& s) { s.EndOfFrame(); });
    // Objects destroyed during this frame go before scenes change; the second flush takes those
    // that handlers asked to destroy while scenes were loaded or unloaded.
    FlushDestroys();
    RunSceneOperations();
    FlushDestroys();
}

// Runs once; the destructor's call does nothing if it was called before. Every component still
// running hears of the quit before anything is torn down. The survivors go last, so handlers in
// the loaded scenes can still reach them.
void Runtime::Shutdown() {
    if (shuttingDown) return;
    shuttingDown = true;
    // A quit handler may destroy other objects at once: the lifelines are taken first.
    const std::vector<Component*> quitting = RunningComponents();
    std::vector<std::shared_ptr<Lifeline>> lives;
    lives.reserve(quitting.size());
    for (Component* c : quitting) lives.push_back(c->Life());
    for (std::size_t i = 0; i < quitting.size(); ++i)
        if (lives[i]->object && quitting[i]->running) quitting[i]->OnApplicationQuit();
    for (int guard = 0; guard < 64 && !loaded.empty(); ++guard) UnloadNow(*loaded.front());
    DestroyRoots(*survivors);
    // Dropped after the teardown, so requests made by its handlers go too. Scene operations still
    // queued here are not marked done.
    sceneOps.clear();
    destroyQueue.clear();
}

}  // namespace engine
