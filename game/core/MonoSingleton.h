#pragma once
// Base of the game's global services: one registered instance per type, looked up where it
// is needed instead of being passed around. Being a singleton does not make a component
// survive scene changes. The registration belongs to the run: a new run has none.

#include "engine/core/Component.h"
#include "engine/core/RunState.h"
#include "engine/core/Runtime.h"

template <class T>
class MonoSingleton : public engine::Component {
public:
    /// The registered instance if it still exists, else the first active T found in the
    /// loaded scenes (which is then registered); nullptr when there is none.
    static T* Instance() {
        if (T* registered = _instance().Get()) return registered;
        if (!engine::Runtime::CurrentOrNull()) return nullptr;
        _instance() = engine::FindObjectOfType<T>();
        return _instance().Get();
    }

    /// Registers this component; the most recently created instance wins. Derived classes
    /// that add their own creation step call this one first.
    void Awake() override { _instance() = static_cast<T*>(this); }

protected:
    /// The registered instance of the current run; reads empty once that component is destroyed.
    static engine::Ref<T>& _instance() { return engine::RunLocal<Registration>().instance; }

private:
    struct Registration {
        engine::Ref<T> instance;
    };
};
