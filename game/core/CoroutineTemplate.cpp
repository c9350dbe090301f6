/*
 * Builds timed actions as engine routines: waits, repeats, and interpolations of values, colours
 * and transforms. The calls that take a host wrap their work in a routine factory and hand it to
 * Run, which starts it at once, or to Chain, which starts it only as a head. The interpolations
 * all end in BaseCor, which owns the timing and passes curve values to a callback; TypedLerp turns
 * those into typed values, and the transform and colour factories write them to an object. An
 * object's start value is read when its factory is built, not when the routine starts.
 */
#include "game/core/CoroutineTemplate.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace {

using CT = CoroutineTemplate;
using engine::Component;
using engine::Routine;
using engine::Space;
using engine::Transform;
using ChainItem = std::shared_ptr<CoroutineChainItem>;

// The item is returned even when the host is inactive and nothing was started; the caller can then
// call Start on it later.
CoroutineItem Run(Component* host, RoutineFactory factory) { return CoroutineItem(host, std::move(factory), true); }

// With `head` false the item stays idle until it is started by hand or its work is taken into a
// chain by Then.
ChainItem Chain(Component* host, RoutineFactory factory, bool head) {
    return CoroutineChainItem::Create(host, std::move(factory), head);
}

template <class V>
V Blend(const V& from, const V& to, float k) {
    return from + (to - from) * k;
}

// Must stay declared above TypedLerp: the call there looks up names where the template is written,
// and argument-dependent lookup searches glm, not this namespace. Declared later, it would be
// passed over and quaternions would silently use the plain template.
glm::quat Blend(const glm::quat& from, glm::quat to, float k) {
    // A quaternion and its negative are the same rotation, so flipping the sign picks the shorter
    // way. With from = identity and to = -identity the dot product is -1 and nothing turns;
    // unflipped, the midpoint would be all zeros and could not be normalized.
    if (glm::dot(from, to) < 0.0f) to = -to;
    // A straight blend of two unit quaternions is shorter than unit length in between, so it is
    // scaled back to stay a pure rotation.
    return glm::normalize(from + (to - from) * k);
}

template <class V>
RoutineFactory TypedLerp(float time, V from, V to, std::function<void(V)> action, CT::Action onEnd,
                         CT::Settings settings) {
    // Everything is captured by copy, so each call of the factory replays the same path from
    // `from` to `to`, whatever happened since it was built.
    return [=] {
        // The inner lambda takes its own copies because the routine can outlive the factory that
        // made it. An empty action is allowed: the time still passes and onEnd still runs.
        return CT::BaseCor(
            time, [from, to, action](float k) { if (action) action(Blend(from, to, k)); }, onEnd, settings);
    };
}

// A null host is passed on as a null transform, which the factories below accept by using a
// default start value.
Transform* OwnTransform(Component* host) { return host ? &host->GetTransform() : nullptr; }

// Every transform animation is a 3D interpolation whose values are written through a
// setter, masked: the read-back keeps the components the axis does not select.
RoutineFactory TransformLerp(Transform* transform, glm::vec3 from, glm::vec3 to, float time, CT::Axis axis,
                             glm::vec3 (Transform::*get)() const, void (Transform::*set)(const glm::vec3&),
                             CT::Action onEnd, CT::Settings settings) {
    // Held as a reference that can be asked whether the transform is still there. Once it is gone
    // the writes are skipped, while the routine keeps its timing and still calls onEnd.
    engine::Ref<Transform> target(transform);
    // The type argument has to be spelled out: a lambda does not match std::function during
    // template deduction.
    return TypedLerp<glm::vec3>(
        time, from, to,
        [target, axis, get, set](glm::vec3 v) {
            // The current value is read again at each step, not once at the start, so two
            // animations on different axes of one transform can run together without overwriting
            // each other.
            if (Transform* t = target.Get()) (t->*set)(CT::ApplyAxis((t->*get)(), v, axis));
        },
        std::move(onEnd), std::move(settings));
}

// With `offset` the target is added to the start value: from x = 2, a target of 3 ends at 5,
// without it at 3. The start value is read here, so an item built at x = 2 begins at 2 whenever it
// is started, also as a later link of a chain.
RoutineFactory MoveFactory(Transform* t, glm::vec3 target, bool offset, float time, CT::Axis axis, Space space,
                           CT::Action onEnd, const CT::Settings& settings) {
    const bool world = space == Space::World;
    // Getter and setter must come from the same space: the components the axis leaves out are read
    // with one and written back with the other.
    const auto get = world ? &Transform::Position : &Transform::LocalPosition;
    const auto set = world ? &Transform::SetPosition : &Transform::SetLocalPosition;
    // The zero fallback is never written anywhere, since a null transform also turns off the
    // setter.
    const glm::vec3 from = t ? (t->*get)() : glm::vec3(0.0f);
    return TransformLerp(t, from, offset ? from + target : target, time, axis, get, set, std::move(onEnd), settings);
}

// Works on the local scale only and takes an absolute target; there is no space or offset choice
// as there is for moves and rotations.
RoutineFactory ScaleFactory(Transform* t, glm::vec3 target, float time, CT::Axis axis, CT::Action onEnd,
                            const CT::Settings& settings) {
    const glm::vec3 from = t ? t->LocalScale() : glm::vec3(1.0f);
    return TransformLerp(t, from, target, time, axis, &Transform::LocalScale, &Transform::SetLocalScale,
                         std::move(onEnd), settings);
}

// Angles are blended as three plain numbers, not as a quaternion, so no shortest way is chosen:
// 350 to 10 counts down through 180. The same property lets an offset larger than a full turn be
// carried out in full.
RoutineFactory RotateFactory(Transform* t, glm::vec3 target, bool offset, float time, CT::Axis axis, Space space,
                             CT::Action onEnd, const CT::Settings& settings) {
    // As with moves, the space decides both what is read as the start and what is written.
    const bool world = space == Space::World;
    const auto get = world ? &Transform::EulerAngles : &Transform::LocalEulerAngles;
    const auto set = world ? &Transform::SetEulerAngles : &Transform::SetLocalEulerAngles;
    const glm::vec3 from = t ? (t->*get)() : glm::vec3(0.0f);
    return TransformLerp(t, from, offset ? from + target : target, time, axis, get, set, std::move(onEnd), settings);
}

// The start colour is the graphic's colour at the time of this call, so a change made between
// building and starting the item is overwritten by the first step.
RoutineFactory ColorFactory(engine::Graphic* graphic, engine::Color to, float time, CT::Action onEnd,
                            const CT::Settings& settings) {
    engine::Ref<engine::Graphic> target(graphic);
    // Without a graphic both ends are equal, which only keeps the blend well defined; nothing is
    // written.
    const engine::Color from = graphic ? graphic->Color() : to;
    return TypedLerp<engine::Color>(
        time, from, to,
        [target](engine::Color c) {
            if (engine::Graphic* g = target.Get()) g->SetColor(c);
        },
        std::move(onEnd), settings);
}

// Gives the target for an alpha fade: the present colour with its alpha replaced. ColorFactory
// reads its start colour within the same call, so the other channels are equal at both ends and
// hold still. They are still written at each step, so a colour set by other code during the fade
// does not last.
engine::Color WithAlphaOf(engine::Graphic* graphic, float alpha) {
    return engine::WithAlpha(graphic ? graphic->Color() : engine::Colors::White, alpha);
}

}  // namespace

// ---------------------------------------------------------------- settings and curves

CoroutineTemplate::Settings::Settings() : curve(LinearCurve()) {}

// A curve without keys is replaced by the straight line. Inside the initializers `curve` means the
// parameter, and its keys are counted before it is moved from.
CoroutineTemplate::Settings::Settings(bool invokeOnceBeforeDelay, float delay, bool pingPong, bool repeat,
                                      float interval, engine::AnimationCurve curve)
    : invokeOnceBeforeDelay(invokeOnceBeforeDelay),
      delay(delay),
      pingPong(pingPong),
      repeat(repeat),
      interval(interval),
      curve(curve.KeyCount() == 0 ? LinearCurve() : std::move(curve)) {}

engine::AnimationCurve CoroutineTemplate::LinearCurve() { return engine::AnimationCurve::Linear(0, 0, 1, 1); }

engine::AnimationCurve CoroutineTemplate::EaseInOutCurve() { return engine::AnimationCurve::EaseInOut(0, 0, 1, 1); }

// Works on its own copy of `current` and returns it, so nothing is changed in place. For example
// current (1, 2, 3), value (7, 8, 9) and XZ give (7, 2, 9).
glm::vec3 CoroutineTemplate::ApplyAxis(glm::vec3 current, glm::vec3 value, Axis axis) {
    switch (axis) {
        case Axis::X: current.x = value.x; break;
        case Axis::Y: current.y = value.y; break;
        case Axis::Z: current.z = value.z; break;
        case Axis::XY: current.x = value.x; current.y = value.y; break;
        case Axis::XZ: current.x = value.x; current.z = value.z; break;
        case Axis::YZ: current.y = value.y; current.z = value.z; break;
        case Axis::ALL: current = value; break;
    }
    return current;
}

// ---------------------------------------------------------------- waits

Routine CoroutineTemplate::WaitAndDoCoroutine(float time, Action action) {
    // Time and action are by-value parameters, so they live in the coroutine's frame and remain
    // valid after the caller has returned. The same holds for the other coroutines below.
    co_await engine::WaitSeconds(time);
    if (action) action();
}

CoroutineItem CoroutineTemplate::WaitAndDo(Component* host, float time, Action action) {
    // The factory copies the action, so the item can be started again after a first run.
    return Run(host, [=] { return WaitAndDoCoroutine(time, action); });
}

ChainItem CoroutineTemplate::WaitAndDo(Component* host, float time, Action action, bool chianHead) {
    // A follower waits for the whole routine, so it starts after the action has returned, not
    // merely when the time is up.
    return Chain(host, [=] { return WaitAndDoCoroutine(time, action); }, chianHead);
}

Routine CoroutineTemplate::WaitAndDoCoroutineUnscaled(float time, Action action) {
    // A zero or negative time is raised to 0.001, while 0.5 passes unchanged. The scaled wait
    // above has no such floor.
    co_await engine::WaitUnscaled(std::max(time, 0.001f));
    if (action) action();
}

CoroutineItem CoroutineTemplate::WaitAndDoUnscaled(Component* host, float time, Action action) {
    return Run(host, [=] { return WaitAndDoCoroutineUnscaled(time, action); });
}

ChainItem CoroutineTemplate::WaitAndDoUnscaled(Component* host, float time, Action action, bool chianHead) {
    return Chain(host, [=] { return WaitAndDoCoroutineUnscaled(time, action); }, chianHead);
}

Routine CoroutineTemplate::DoAfterNextFrameCoroutine(Action action) {
    // The wait comes first, so the action does not run within the call that starts the routine.
    co_await engine::NextFrame();
    if (action) action();
}

CoroutineItem CoroutineTemplate::DoAfterNextFrame(Component* host, Action action) {
    return Run(host, [=] { return DoAfterNextFrameCoroutine(action); });
}

ChainItem CoroutineTemplate::DoAfterNextFrame(Component* host, Action action, bool chianHead) {
    return Chain(host, [=] { return DoAfterNextFrameCoroutine(action); }, chianHead);
}

// ---------------------------------------------------------------- repeats

Routine CoroutineTemplate::RepeatCoroutine(int repetitions, float interval, IndexAction action, Action onEnd) {
    // Waits before each action: 3 repetitions at 0.5 act at about 0.5, 1.0 and 1.5 seconds with
    // indexes 0, 1 and 2, and onEnd follows the last one directly. A count of zero or less goes
    // straight to onEnd.
    for (int i = 0; i < repetitions; ++i) {
        co_await engine::WaitSeconds(interval);
        if (action) action(i);
    }
    if (onEnd) onEnd();
}

Routine CoroutineTemplate::RepeatCoroutine(int repetitions, glm::vec2 interval, IndexAction action, Action onEnd) {
    // Acts before each wait, the reverse of the fixed-interval version: 3 repetitions with a range
    // of (1, 1) act at about 0, 1 and 2 seconds, and onEnd comes at 3, after one last wait.
    for (int i = 0; i < repetitions; ++i) {
        if (action) action(i);
        // A new length is drawn on each pass, so the gaps differ from one another.
        co_await engine::WaitSeconds(engine::Random::Range(interval.x, interval.y));
    }
    if (onEnd) onEnd();
}

Routine CoroutineTemplate::RepeatCoroutine(float interval, IndexAction action) {
    // Has no exit and no end action: it runs until it is stopped from outside, for example through
    // the item's Stop.
    for (int i = 0;; ++i) {
        if (action) action(i);
        co_await engine::WaitSeconds(interval);
    }
}

Routine CoroutineTemplate::RepeatCoroutine(glm::vec2 interval, IndexAction action) {
    // Endless like the version above, but with a freshly drawn wait after each action.
    for (int i = 0;; ++i) {
        if (action) action(i);
        co_await engine::WaitSeconds(engine::Random::Range(interval.x, interval.y));
    }
}

CoroutineItem CoroutineTemplate::Repeat(Component* host, int repetitions, float interval, IndexAction action,
                                        Action onEnd) {
    // The type of the captured interval picks the coroutine: a float takes the one that waits
    // before it acts.
    return Run(host, [=] { return RepeatCoroutine(repetitions, interval, action, onEnd); });
}

ChainItem CoroutineTemplate::Repeat(Component* host, int repetitions, float interval, IndexAction action,
                                    Action onEnd, bool chainHead) {
    // The next link starts after onEnd, once all repetitions are done.
    return Chain(host, [=] { return RepeatCoroutine(repetitions, interval, action, onEnd); }, chainHead);
}

CoroutineItem CoroutineTemplate::Repeat(Component* host, int repetitions, glm::vec2 interval, IndexAction action,
                                        Action onEnd) {
    // A vec2 interval takes the coroutine that acts first, so the first action has no wait before
    // it.
    return Run(host, [=] { return RepeatCoroutine(repetitions, interval, action, onEnd); });
}

ChainItem CoroutineTemplate::Repeat(Component* host, int repetitions, glm::vec2 interval, IndexAction action,
                                    Action onEnd, bool chainHead) {
    // Here the follower also waits out the pause after the last action.
    return Chain(host, [=] { return RepeatCoroutine(repetitions, interval, action, onEnd); }, chainHead);
}

CoroutineItem CoroutineTemplate::Repeat(Component* host, float interval, IndexAction action) {
    return Run(host, [=] { return RepeatCoroutine(interval, action); });
}

ChainItem CoroutineTemplate::Repeat(Component* host, float interval, IndexAction action, bool chainHead) {
    // The endless repeat never finishes by itself, so an item placed behind this one is not
    // reached. The same goes for the ranged version below.
    return Chain(host, [=] { return RepeatCoroutine(interval, action); }, chainHead);
}

CoroutineItem CoroutineTemplate::Repeat(Component* host, glm::vec2 interval, IndexAction action) {
    return Run(host, [=] { return RepeatCoroutine(interval, action); });
}

ChainItem CoroutineTemplate::Repeat(Component* host, glm::vec2 interval, IndexAction action, bool chainHead) {
    return Chain(host, [=] { return RepeatCoroutine(interval, action); }, chainHead);
}

// ---------------------------------------------------------------- interpolations

Routine CoroutineTemplate::BaseCor(float time, std::function<void(float)> action, Action onEnd, Settings settings) {
    // Guards the evaluation below against a curve without keys, as the Settings constructor does.
    // The curve is copied into the frame once and used for all passes.
    const engine::AnimationCurve curve = settings.curve.KeyCount() == 0 ? LinearCurve() : settings.curve;
    // Capturing by reference is sound here because the action, the curve and this lambda all live
    // in the same coroutine frame and survive each wait together.
    auto call = [&](float progress) {
        if (action) action(curve.Evaluate(progress));
    };
    // The delay is outside the loop, so it is waited once and not before each repetition.
    if (settings.delay > 0.0f) {
        // Shows the start state during the delay, which would otherwise leave the old value in
        // place until the first step. Without a delay the flag has no effect.
        if (settings.invokeOnceBeforeDelay) call(0.0f);
        co_await engine::WaitSeconds(settings.delay);
    }
    // The condition is tested last, so one full pass runs even when `repeat` is false.
    do {
        float t = 0.0f;
        // With time 1 and frames of 0.4 seconds this calls 0, 0.4 and 0.8. A time of zero or less
        // skips the loop, which also avoids the division by zero.
        while (t < time) {
            call(t / time);
            co_await engine::NextFrame();
            t += engine::Time::DeltaTime();
        }
        if (!settings.pingPong) {
            // The loop stops short of the end, so this call lands on progress 1 exactly, whatever
            // the frame length was.
            call(1.0f);
        } else {
            // The way up overshoots, to 1.2 in the example above. Resetting makes the way back
            // begin at exactly 1 and then call 0.6 and 0.2, so a ping-pong pass takes about twice
            // `time`.
            t = time;
            while (t > 0.0f) {
                call(t / time);
                co_await engine::NextFrame();
                t -= engine::Time::DeltaTime();
            }
            // Closes the way back exactly at the start value. With a time of zero this is the only
            // call of the pass.
            call(0.0f);
        }
        // Runs at the end of each pass, not once at the end of the routine, so a repeating
        // animation calls it again and again.
        if (onEnd) onEnd();
        // Waited even when there is no repeat. With time 1 and interval 2, onEnd comes at about 1
        // second, but the routine ends, and a chained follower starts, at about 3.
        co_await engine::WaitSeconds(settings.interval);
    } while (settings.repeat);
}

Routine CoroutineTemplate::LerpCoroutine(float time, std::function<void(float)> action, Action onEnd,
                                         const Settings& settings) {
    // This is a plain function, not a coroutine: BaseCor takes its settings by value, so the
    // caller's reference is needed only during this call.
    return BaseCor(time, std::move(action), std::move(onEnd), settings);
}

CoroutineItem CoroutineTemplate::Base(Component* host, float time, std::function<void(float)> action, Action onEnd,
                                      const Settings& settings) {
    // Capturing the `settings` reference by copy copies the object itself, so a temporary passed
    // by the caller may vanish afterwards.
    return Run(host, [=] { return BaseCor(time, action, onEnd, settings); });
}

ChainItem CoroutineTemplate::Base(Component* host, float time, std::function<void(float)> action, Action onEnd,
                                  const Settings& settings, bool chainHead) {
    // Here the action receives the curve's value directly; the typed versions below blend two end
    // values with it first.
    return Chain(host, [=] { return BaseCor(time, action, onEnd, settings); }, chainHead);
}

Routine CoroutineTemplate::LerpCoroutine(float time, float from, float to, std::function<void(float)> action,
                                         Action onEnd, const Settings& settings) {
    // Builds a factory and calls it on the spot. The factory is gone after this statement, but the
    // routine has its own copies of what it needs.
    return TypedLerp<float>(time, from, to, std::move(action), std::move(onEnd), settings)();
}

CoroutineItem CoroutineTemplate::Base(Component* host, float time, float from, float to,
                                      std::function<void(float)> action, Action onEnd, const Settings& settings) {
    // Both ends are fixed by the caller, so starting the item again repeats exactly the same
    // values.
    return Run(host, TypedLerp<float>(time, from, to, std::move(action), std::move(onEnd), settings));
}

ChainItem CoroutineTemplate::Base(Component* host, float time, float from, float to, std::function<void(float)> action,
                                  Action onEnd, const Settings& settings, bool chainHead) {
    return Chain(host, TypedLerp<float>(time, from, to, std::move(action), std::move(onEnd), settings), chainHead);
}

Routine CoroutineTemplate::LerpCoroutine(float time, engine::Color from, engine::Color to,
                                         std::function<void(engine::Color)> action, Action onEnd,
                                         const Settings& settings) {
    return TypedLerp<engine::Color>(time, from, to, std::move(action), std::move(onEnd), settings)();
}

CoroutineItem CoroutineTemplate::Base(Component* host, float time, engine::Color from, engine::Color to,
                                      std::function<void(engine::Color)> action, Action onEnd,
                                      const Settings& settings) {
    // Nothing is tied to an object here; the action decides what to do with each blended colour.
    // ChangeColor is the version that writes to a graphic.
    return Run(host, TypedLerp<engine::Color>(time, from, to, std::move(action), std::move(onEnd), settings));
}

ChainItem CoroutineTemplate::Base(Component* host, float time, engine::Color from, engine::Color to,
                                  std::function<void(engine::Color)> action, Action onEnd, const Settings& settings,
                                  bool chainHead) {
    return Chain(host, TypedLerp<engine::Color>(time, from, to, std::move(action), std::move(onEnd), settings),
                 chainHead);
}

Routine CoroutineTemplate::LerpCoroutine(float time, glm::vec2 from, glm::vec2 to,
                                         std::function<void(glm::vec2)> action, Action onEnd,
                                         const Settings& settings) {
    return TypedLerp<glm::vec2>(time, from, to, std::move(action), std::move(onEnd), settings)();
}

CoroutineItem CoroutineTemplate::Base(Component* host, float time, glm::vec2 from, glm::vec2 to,
                                      std::function<void(glm::vec2)> action, Action onEnd, const Settings& settings) {
    // There is no axis mask in these vector versions: the action receives all components.
    return Run(host, TypedLerp<glm::vec2>(time, from, to, std::move(action), std::move(onEnd), settings));
}

ChainItem CoroutineTemplate::Base(Component* host, float time, glm::vec2 from, glm::vec2 to,
                                  std::function<void(glm::vec2)> action, Action onEnd, const Settings& settings,
                                  bool chainHead) {
    return Chain(host, TypedLerp<glm::vec2>(time, from, to, std::move(action), std::move(onEnd), settings),
                 chainHead);
}

Routine CoroutineTemplate::LerpCoroutine(float time, glm::vec3 from, glm::vec3 to,
                                         std::function<void(glm::vec3)> action, Action onEnd,
                                         const Settings& settings) {
    return TypedLerp<glm::vec3>(time, from, to, std::move(action), std::move(onEnd), settings)();
}

CoroutineItem CoroutineTemplate::Base(Component* host, float time, glm::vec3 from, glm::vec3 to,
                                      std::function<void(glm::vec3)> action, Action onEnd, const Settings& settings) {
    return Run(host, TypedLerp<glm::vec3>(time, from, to, std::move(action), std::move(onEnd), settings));
}

ChainItem CoroutineTemplate::Base(Component* host, float time, glm::vec3 from, glm::vec3 to,
                                  std::function<void(glm::vec3)> action, Action onEnd, const Settings& settings,
                                  bool chainHead) {
    return Chain(host, TypedLerp<glm::vec3>(time, from, to, std::move(action), std::move(onEnd), settings),
                 chainHead);
}

Routine CoroutineTemplate::LerpCoroutine(float time, glm::quat from, glm::quat to,
                                         std::function<void(glm::quat)> action, Action onEnd,
                                         const Settings& settings) {
    // With quaternions TypedLerp picks the Blend overload that takes the shorter way and
    // normalizes, unlike the transform rotations below, which blend angles.
    return TypedLerp<glm::quat>(time, from, to, std::move(action), std::move(onEnd), settings)();
}

CoroutineItem CoroutineTemplate::Base(Component* host, float time, glm::quat from, glm::quat to,
                                      std::function<void(glm::quat)> action, Action onEnd, const Settings& settings) {
    return Run(host, TypedLerp<glm::quat>(time, from, to, std::move(action), std::move(onEnd), settings));
}

ChainItem CoroutineTemplate::Base(Component* host, float time, glm::quat from, glm::quat to,
                                  std::function<void(glm::quat)> action, Action onEnd, const Settings& settings,
                                  bool chainHead) {
    return Chain(host, TypedLerp<glm::quat>(time, from, to, std::move(action), std::move(onEnd), settings),
                 chainHead);
}

// ---------------------------------------------------------------- UI colours

CoroutineItem CoroutineTemplate::ChangeColor(Component* host, float time, engine::Graphic* graphic, engine::Color to,
                                             Action onEnd, const Settings& settings) {
    // The factory is built before Run is entered, so the start colour is fixed before the first
    // step.
    return Run(host, ColorFactory(graphic, to, time, std::move(onEnd), settings));
}

ChainItem CoroutineTemplate::ChangeColor(Component* host, float time, engine::Graphic* graphic, engine::Color to,
                                         Action onEnd, const Settings& settings, bool chainHead) {
    return Chain(host, ColorFactory(graphic, to, time, std::move(onEnd), settings), chainHead);
}

CoroutineItem CoroutineTemplate::ChangeAlpha(Component* host, float time, engine::Graphic* graphic, float to,
                                             Action onEnd, const Settings& settings) {
    // Reduced to a colour change, so a fade follows the same timing, curve and null handling.
    return ChangeColor(host, time, graphic, WithAlphaOf(graphic, to), std::move(onEnd), settings);
}

ChainItem CoroutineTemplate::ChangeAlpha(Component* host, float time, engine::Graphic* graphic, float to,
                                         Action onEnd, const Settings& settings, bool chainHead) {
    // As a later link it still fades from the colour the graphic had when the chain was built, not
    // from what earlier links left behind.
    return ChangeColor(host, time, graphic, WithAlphaOf(graphic, to), std::move(onEnd), settings, chainHead);
}

// ---------------------------------------------------------------- transforms

CoroutineItem CoroutineTemplate::MoveTo(Component* host, Transform* transform, glm::vec3 target, float time,
                                        Axis axis, Space space, Action onEnd, const Settings& settings) {
    // The `false` marks the vector as an absolute position.
    return Run(host, MoveFactory(transform, target, false, time, axis, space, std::move(onEnd), settings));
}

ChainItem CoroutineTemplate::MoveTo(Component* host, Transform* transform, glm::vec3 target, float time, Axis axis,
                                    Space space, Action onEnd, const Settings& settings, bool chainHead) {
    return Chain(host, MoveFactory(transform, target, false, time, axis, space, std::move(onEnd), settings),
                 chainHead);
}

CoroutineItem CoroutineTemplate::MoveTo(Component* host, glm::vec3 target, float time, Axis axis, Space space,
                                        Action onEnd, const Settings& settings) {
    // Uses the host's own transform, so the host both runs the routine and is moved by it.
    return MoveTo(host, OwnTransform(host), target, time, axis, space, std::move(onEnd), settings);
}

ChainItem CoroutineTemplate::MoveTo(Component* host, glm::vec3 target, float time, Axis axis, Space space,
                                    Action onEnd, const Settings& settings, bool chainHead) {
    return MoveTo(host, OwnTransform(host), target, time, axis, space, std::move(onEnd), settings, chainHead);
}

CoroutineItem CoroutineTemplate::MoveTo(Component* host, Transform* transform, float x, float y, float z, float time,
                                        Axis axis, Space space, Action onEnd, const Settings& settings) {
    // Three separate numbers are an offset (`true`), unlike the vector version: from x = 2, an x
    // of 3 ends at 5, where a vector with x = 3 ends at 3.
    return Run(host, MoveFactory(transform, {x, y, z}, true, time, axis, space, std::move(onEnd), settings));
}

ChainItem CoroutineTemplate::MoveTo(Component* host, Transform* transform, float x, float y, float z, float time,
                                    Axis axis, Space space, Action onEnd, const Settings& settings, bool chainHead) {
    // The offset is added to the position at the time of this call, not to where the previous link
    // ends.
    return Chain(host, MoveFactory(transform, {x, y, z}, true, time, axis, space, std::move(onEnd), settings),
                 chainHead);
}

CoroutineItem CoroutineTemplate::MoveTo(Component* host, float x, float y, float z, float time, Axis axis,
                                        Space space, Action onEnd, const Settings& settings) {
    // Forwards the three numbers unchanged; packing them into a vector here would select the
    // absolute version instead.
    return MoveTo(host, OwnTransform(host), x, y, z, time, axis, space, std::move(onEnd), settings);
}

ChainItem CoroutineTemplate::MoveTo(Component* host, float x, float y, float z, float time, Axis axis, Space space,
                                    Action onEnd, const Settings& settings, bool chainHead) {
    return MoveTo(host, OwnTransform(host), x, y, z, time, axis, space, std::move(onEnd), settings, chainHead);
}

CoroutineItem CoroutineTemplate::ScaleTo(Component* host, Transform* transform, glm::vec3 target, float time,
                                         Axis axis, Action onEnd, const Settings& settings) {
    // The axis mask applies as for moves: with Axis::X the other two scale components keep their
    // present values.
    return Run(host, ScaleFactory(transform, target, time, axis, std::move(onEnd), settings));
}

ChainItem CoroutineTemplate::ScaleTo(Component* host, Transform* transform, glm::vec3 target, float time, Axis axis,
                                     Action onEnd, const Settings& settings, bool chainHead) {
    return Chain(host, ScaleFactory(transform, target, time, axis, std::move(onEnd), settings), chainHead);
}

CoroutineItem CoroutineTemplate::ScaleTo(Component* host, glm::vec3 target, float time, Axis axis, Action onEnd,
                                         const Settings& settings) {
    return ScaleTo(host, OwnTransform(host), target, time, axis, std::move(onEnd), settings);
}

ChainItem CoroutineTemplate::ScaleTo(Component* host, glm::vec3 target, float time, Axis axis, Action onEnd,
                                     const Settings& settings, bool chainHead) {
    return ScaleTo(host, OwnTransform(host), target, time, axis, std::move(onEnd), settings, chainHead);
}

CoroutineItem CoroutineTemplate::RotateTo(Component* host, float time, Transform* transform, glm::vec3 target,
                                          Axis axis, Space space, Action onEnd, const Settings& settings) {
    // Turns to the given angles (`false`); Rotate below turns by them. Note that time comes before
    // the transform here, the other way round from MoveTo.
    return Run(host, RotateFactory(transform, target, false, time, axis, space, std::move(onEnd), settings));
}

ChainItem CoroutineTemplate::RotateTo(Component* host, float time, Transform* transform, glm::vec3 target, Axis axis,
                                      Space space, Action onEnd, const Settings& settings, bool chainHead) {
    return Chain(host, RotateFactory(transform, target, false, time, axis, space, std::move(onEnd), settings),
                 chainHead);
}

CoroutineItem CoroutineTemplate::RotateTo(Component* host, float time, glm::vec3 target, Axis axis, Space space,
                                          Action onEnd, const Settings& settings) {
    return RotateTo(host, time, OwnTransform(host), target, axis, space, std::move(onEnd), settings);
}

ChainItem CoroutineTemplate::RotateTo(Component* host, float time, glm::vec3 target, Axis axis, Space space,
                                      Action onEnd, const Settings& settings, bool chainHead) {
    return RotateTo(host, time, OwnTransform(host), target, axis, space, std::move(onEnd), settings, chainHead);
}

CoroutineItem CoroutineTemplate::Rotate(Component* host, float time, Transform* transform, glm::vec3 value, Axis axis,
                                        Space space, Action onEnd, const Settings& settings) {
    // The `true` adds the value to the starting angles: from 30, a value of 90 ends at 120.
    return Run(host, RotateFactory(transform, value, true, time, axis, space, std::move(onEnd), settings));
}

ChainItem CoroutineTemplate::Rotate(Component* host, float time, Transform* transform, glm::vec3 value, Axis axis,
                                    Space space, Action onEnd, const Settings& settings, bool chainHead) {
    // Several chained turns built together all count from the angles read at building time, so
    // their values do not add up.
    return Chain(host, RotateFactory(transform, value, true, time, axis, space, std::move(onEnd), settings),
                 chainHead);
}

CoroutineItem CoroutineTemplate::Rotate(Component* host, float time, glm::vec3 value, Axis axis, Space space,
                                        Action onEnd, const Settings& settings) {
    return Rotate(host, time, OwnTransform(host), value, axis, space, std::move(onEnd), settings);
}

ChainItem CoroutineTemplate::Rotate(Component* host, float time, glm::vec3 value, Axis axis, Space space,
                                    Action onEnd, const Settings& settings, bool chainHead) {
    return Rotate(host, time, OwnTransform(host), value, axis, space, std::move(onEnd), settings, chainHead);
}

CoroutineItem CoroutineTemplate::Rotate(Component* host, float time, Transform* transform, float x, float y, float z,
                                        Axis axis, Space space, Action onEnd, const Settings& settings) {
    // Unlike the two forms of MoveTo, the number and vector forms of Rotate mean the same thing,
    // an offset, so one can simply forward to the other.
    return Rotate(host, time, transform, glm::vec3(x, y, z), axis, space, std::move(onEnd), settings);
}

ChainItem CoroutineTemplate::Rotate(Component* host, float time, Transform* transform, float x, float y, float z,
                                    Axis axis, Space space, Action onEnd, const Settings& settings, bool chainHead) {
    return Rotate(host, time, transform, glm::vec3(x, y, z), axis, space, std::move(onEnd), settings, chainHead);
}

CoroutineItem CoroutineTemplate::Rotate(Component* host, float time, float x, float y, float z, Axis axis,
                                        Space space, Action onEnd, const Settings& settings) {
    // Fills in both shortcuts at once, the host's own transform and the packed vector, and leaves
    // the rest to the full version.
    return Rotate(host, time, OwnTransform(host), glm::vec3(x, y, z), axis, space, std::move(onEnd), settings);
}

ChainItem CoroutineTemplate::Rotate(Component* host, float time, float x, float y, float z, Axis axis, Space space,
                                    Action onEnd, const Settings& settings, bool chainHead) {
    return Rotate(host, time, OwnTransform(host), glm::vec3(x, y, z), axis, space, std::move(onEnd), settings,
                  chainHead);
}
