#pragma once
// A tween of one value read and written through a getter and a setter. The start value is
// read when the delay has passed (or given up front with SetStart).

#include <functional>
#include <utility>

#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenState.h"

namespace engine {

/// Common face of every ValueTween<T>, for options that do not depend on T.
class ValueTweenBase : public TweenState {
public:
    /// Reads the end as a change from the start value instead of a place.
    void SetRelative(bool value) { relative = value; }

protected:
    bool relative = false;
};

template <class T>
class ValueTween : public ValueTweenBase {
public:
    /// Reads the current value.
    using Getter = std::function<T()>;
    /// Writes a new value.
    using Setter = std::function<void(const T&)>;

    /// A tween of the value behind `get`/`set` to `end`; `get` may be empty if SetStart is called.
    ValueTween(Getter get, Setter set, const T& end) : getter(std::move(get)), setter(std::move(set)), end(end) {}

    /// Fixes the start value and writes it at once (the value jumps there now).
    void SetStart(const T& value) {
        start = value;
        startGiven = true;
        if (setter && TargetAlive()) setter(value);
    }
    /// The start value (valid once started, or after SetStart).
    const T& Start() const { return start; }
    /// The end value as given (a change when relative).
    const T& End() const { return end; }

protected:
    void Begin() override {
        if (!startGiven && getter) start = getter();
        to = relative ? TweenMath<T>::Add(start, end) : end;
    }
    void Apply(float t, int loop) override {
        T value = TweenMath<T>::Lerp(start, to, t);
        if (loop > 0 && loopType == LoopType::Incremental) value = TweenMath<T>::Repeat(value, start, to, loop);
        if (setter) setter(value);
    }

private:
    Getter getter;
    Setter setter;
    T start{};
    T end;
    T to{};
    bool startGiven = false;
};

}  // namespace engine
