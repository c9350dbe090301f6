#pragma once
// The game's timed actions: do something after a delay (scaled or real time) or on the next
// frame, repeat something at an interval, and interpolate a value over time along a curve,
// optionally after a delay, back and forth, and for ever. Each action comes as a bare
// routine (run it yourself), as a started CoroutineItem on a host, and as a CoroutineChainItem
// that starts only when it is the head of a chain. Starting values (a position, a scale,
// angles) are read when the action is made, not when its first cycle begins.

#include <functional>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "game/core/CoroutineChainItem.h"
#include "game/core/CoroutineItem.h"

namespace engine {
class Graphic;
}

class CoroutineTemplate {
public:
    /// A parameterless action.
    using Action = std::function<void()>;
    /// An action that receives the repetition index.
    using IndexAction = std::function<void(int)>;

    /// Which components of a 3D vector an animation writes; the others keep the object's
    /// current values. A value outside X..ALL writes none.
    enum class Axis { X = 0, Y = 1, Z = 2, XY = 3, XZ = 4, YZ = 5, ALL = 6 };

    /// Options of an interpolation.
    class Settings {
    public:
        /// No delay, one forward cycle, the linear curve.
        Settings();
        /// The fields in order; an empty curve becomes the linear curve.
        Settings(bool invokeOnceBeforeDelay, float delay, bool pingPong, bool repeat, float interval,
                 engine::AnimationCurve curve);

        /// Call the action once with the curve's value at 0 before waiting `delay`.
        bool invokeOnceBeforeDelay = false;
        /// Scaled seconds to wait before the first cycle.
        float delay = 0.0f;
        /// Run each cycle forward, then backward.
        bool pingPong = false;
        /// Start a new cycle after each one, for ever.
        bool repeat = false;
        /// Scaled seconds to wait after each cycle (also after the last).
        float interval = 0.0f;
        /// Maps progress 0..1 to the value passed on.
        engine::AnimationCurve curve;
    };

    /// A new straight curve from (0, 0) to (1, 1).
    static engine::AnimationCurve LinearCurve();
    /// A new S-shaped curve from (0, 0) to (1, 1), flat at both ends.
    static engine::AnimationCurve EaseInOutCurve();

    // ---- waits ----
    /// Waits `time` scaled seconds, then calls `action`.
    static engine::Routine WaitAndDoCoroutine(float time, Action action);
    /// WaitAndDoCoroutine started on `host`.
    static CoroutineItem WaitAndDo(engine::Component* host, float time, Action action);
    /// WaitAndDoCoroutine as a chain item, started when `chianHead` is true.
    static std::shared_ptr<CoroutineChainItem> WaitAndDo(engine::Component* host, float time, Action action,
                                                         bool chianHead);

    /// Waits `time` real seconds (at least 0.001), then calls `action`; slow motion does not stretch it.
    static engine::Routine WaitAndDoCoroutineUnscaled(float time, Action action);
    /// WaitAndDoCoroutineUnscaled started on `host`.
    static CoroutineItem WaitAndDoUnscaled(engine::Component* host, float time, Action action);
    /// WaitAndDoCoroutineUnscaled as a chain item, started when `chianHead` is true.
    static std::shared_ptr<CoroutineChainItem> WaitAndDoUnscaled(engine::Component* host, float time, Action action,
                                                                 bool chianHead);

    /// Waits one frame, then calls `action`.
    static engine::Routine DoAfterNextFrameCoroutine(Action action);
    /// DoAfterNextFrameCoroutine started on `host`.
    static CoroutineItem DoAfterNextFrame(engine::Component* host, Action action);
    /// DoAfterNextFrameCoroutine as a chain item, started when `chianHead` is true.
    static std::shared_ptr<CoroutineChainItem> DoAfterNextFrame(engine::Component* host, Action action,
                                                                bool chianHead);

    // ---- repeats ----
    /// For i = 0 .. repetitions-1: waits `interval` scaled seconds, then action(i); then onEnd
    /// (at once when repetitions <= 0).
    static engine::Routine RepeatCoroutine(int repetitions, float interval, IndexAction action, Action onEnd = {});
    /// For i = 0 .. repetitions-1: action(i), then waits a random time between interval.x and
    /// interval.y scaled seconds; then onEnd.
    static engine::Routine RepeatCoroutine(int repetitions, glm::vec2 interval, IndexAction action,
                                           Action onEnd = {});
    /// For ever: action(i) with i = 0, 1, 2, ..., then waits `interval` scaled seconds.
    static engine::Routine RepeatCoroutine(float interval, IndexAction action);
    /// For ever: action(i), then waits a random time between interval.x and interval.y.
    static engine::Routine RepeatCoroutine(glm::vec2 interval, IndexAction action);
    /// The counted repeat started on `host`.
    static CoroutineItem Repeat(engine::Component* host, int repetitions, float interval, IndexAction action,
                                Action onEnd = {});
    /// The counted repeat as a chain item.
    static std::shared_ptr<CoroutineChainItem> Repeat(engine::Component* host, int repetitions, float interval,
                                                      IndexAction action, Action onEnd, bool chainHead);
    /// The counted random-interval repeat started on `host`.
    static CoroutineItem Repeat(engine::Component* host, int repetitions, glm::vec2 interval, IndexAction action,
                                Action onEnd = {});
    /// The counted random-interval repeat as a chain item.
    static std::shared_ptr<CoroutineChainItem> Repeat(engine::Component* host, int repetitions, glm::vec2 interval,
                                                      IndexAction action, Action onEnd, bool chainHead);
    /// The endless repeat started on `host`.
    static CoroutineItem Repeat(engine::Component* host, float interval, IndexAction action);
    /// The endless repeat as a chain item (it never ends, so nothing follows it).
    static std::shared_ptr<CoroutineChainItem> Repeat(engine::Component* host, float interval, IndexAction action,
                                                      bool chainHead);
    /// The endless random-interval repeat started on `host`.
    static CoroutineItem Repeat(engine::Component* host, glm::vec2 interval, IndexAction action);
    /// The endless random-interval repeat as a chain item.
    static std::shared_ptr<CoroutineChainItem> Repeat(engine::Component* host, glm::vec2 interval,
                                                      IndexAction action, bool chainHead);

    // ---- interpolations ----
    /// The interpolation routine: passes the eased progress k to `action` every frame of
    /// each cycle (curve(0) first, exactly curve(1) last, or curve(0) last with pingPong).
    static engine::Routine BaseCor(float time, std::function<void(float)> action, Action onEnd, Settings settings);
    /// BaseCor as a bare routine.
    static engine::Routine LerpCoroutine(float time, std::function<void(float)> action, Action onEnd = {},
                                         const Settings& settings = Settings());
    /// BaseCor started on `host`.
    static CoroutineItem Base(engine::Component* host, float time, std::function<void(float)> action,
                              Action onEnd = {}, const Settings& settings = Settings());
    /// BaseCor as a chain item.
    static std::shared_ptr<CoroutineChainItem> Base(engine::Component* host, float time,
                                                    std::function<void(float)> action, Action onEnd,
                                                    const Settings& settings, bool chainHead);

    /// Passes the unclamped blend of `from` and `to` at the eased progress.
    static engine::Routine LerpCoroutine(float time, float from, float to, std::function<void(float)> action,
                                         Action onEnd = {}, const Settings& settings = Settings());
    /// The float interpolation started on `host`.
    static CoroutineItem Base(engine::Component* host, float time, float from, float to,
                              std::function<void(float)> action, Action onEnd = {},
                              const Settings& settings = Settings());
    /// The float interpolation as a chain item.
    static std::shared_ptr<CoroutineChainItem> Base(engine::Component* host, float time, float from, float to,
                                                    std::function<void(float)> action, Action onEnd,
                                                    const Settings& settings, bool chainHead);

    /// Passes the unclamped per-channel blend of two colours.
    static engine::Routine LerpCoroutine(float time, engine::Color from, engine::Color to,
                                         std::function<void(engine::Color)> action, Action onEnd = {},
                                         const Settings& settings = Settings());
    /// The colour interpolation started on `host`.
    static CoroutineItem Base(engine::Component* host, float time, engine::Color from, engine::Color to,
                              std::function<void(engine::Color)> action, Action onEnd = {},
                              const Settings& settings = Settings());
    /// The colour interpolation as a chain item.
    static std::shared_ptr<CoroutineChainItem> Base(engine::Component* host, float time, engine::Color from,
                                                    engine::Color to, std::function<void(engine::Color)> action,
                                                    Action onEnd, const Settings& settings, bool chainHead);

    /// Passes the unclamped per-component blend of two 2D vectors.
    static engine::Routine LerpCoroutine(float time, glm::vec2 from, glm::vec2 to,
                                         std::function<void(glm::vec2)> action, Action onEnd = {},
                                         const Settings& settings = Settings());
    /// The 2D vector interpolation started on `host`.
    static CoroutineItem Base(engine::Component* host, float time, glm::vec2 from, glm::vec2 to,
                              std::function<void(glm::vec2)> action, Action onEnd = {},
                              const Settings& settings = Settings());
    /// The 2D vector interpolation as a chain item.
    static std::shared_ptr<CoroutineChainItem> Base(engine::Component* host, float time, glm::vec2 from,
                                                    glm::vec2 to, std::function<void(glm::vec2)> action,
                                                    Action onEnd, const Settings& settings, bool chainHead);

    /// Passes the unclamped per-component blend of two 3D vectors.
    static engine::Routine LerpCoroutine(float time, glm::vec3 from, glm::vec3 to,
                                         std::function<void(glm::vec3)> action, Action onEnd = {},
                                         const Settings& settings = Settings());
    /// The 3D vector interpolation started on `host`.
    static CoroutineItem Base(engine::Component* host, float time, glm::vec3 from, glm::vec3 to,
                              std::function<void(glm::vec3)> action, Action onEnd = {},
                              const Settings& settings = Settings());
    /// The 3D vector interpolation as a chain item.
    static std::shared_ptr<CoroutineChainItem> Base(engine::Component* host, float time, glm::vec3 from,
                                                    glm::vec3 to, std::function<void(glm::vec3)> action,
                                                    Action onEnd, const Settings& settings, bool chainHead);

    /// Passes the normalised linear blend of two rotations (the short way round).
    static engine::Routine LerpCoroutine(float time, glm::quat from, glm::quat to,
                                         std::function<void(glm::quat)> action, Action onEnd = {},
                                         const Settings& settings = Settings());
    /// The rotation interpolation started on `host`.
    static CoroutineItem Base(engine::Component* host, float time, glm::quat from, glm::quat to,
                              std::function<void(glm::quat)> action, Action onEnd = {},
                              const Settings& settings = Settings());
    /// The rotation interpolation as a chain item.
    static std::shared_ptr<CoroutineChainItem> Base(engine::Component* host, float time, glm::quat from,
                                                    glm::quat to, std::function<void(glm::quat)> action,
                                                    Action onEnd, const Settings& settings, bool chainHead);

    // ---- UI colours (the graphic's colour as it is at the call, to a target) ----
    /// Fades the UI graphic's colour to `to`.
    static CoroutineItem ChangeColor(engine::Component* host, float time, engine::Graphic* graphic, engine::Color to,
                                     Action onEnd = {}, const Settings& settings = Settings());
    /// ChangeColor as a chain item.
    static std::shared_ptr<CoroutineChainItem> ChangeColor(engine::Component* host, float time,
                                                           engine::Graphic* graphic, engine::Color to, Action onEnd,
                                                           const Settings& settings, bool chainHead);
    /// Fades the UI graphic's alpha to `to` (ChangeColor to its colour with that alpha).
    static CoroutineItem ChangeAlpha(engine::Component* host, float time, engine::Graphic* graphic, float to,
                                     Action onEnd = {}, const Settings& settings = Settings());
    /// ChangeAlpha as a chain item.
    static std::shared_ptr<CoroutineChainItem> ChangeAlpha(engine::Component* host, float time,
                                                           engine::Graphic* graphic, float to, Action onEnd,
                                                           const Settings& settings, bool chainHead);

    // ---- transforms (position, scale and angles as they are at the call, to a target) ----
    /// Moves `transform` (world position, or local in Space::Self) to `target`, masked.
    static CoroutineItem MoveTo(engine::Component* host, engine::Transform* transform, glm::vec3 target, float time,
                                Axis axis = Axis::ALL, engine::Space space = engine::Space::World,
                                Action onEnd = {}, const Settings& settings = Settings());
    /// MoveTo as a chain item.
    static std::shared_ptr<CoroutineChainItem> MoveTo(engine::Component* host, engine::Transform* transform,
                                                      glm::vec3 target, float time, Axis axis, engine::Space space,
                                                      Action onEnd, const Settings& settings, bool chainHead);
    /// Moves the host's own transform to `target`.
    static CoroutineItem MoveTo(engine::Component* host, glm::vec3 target, float time, Axis axis = Axis::ALL,
                                engine::Space space = engine::Space::World, Action onEnd = {},
                                const Settings& settings = Settings());
    /// MoveTo of the host's own transform as a chain item.
    static std::shared_ptr<CoroutineChainItem> MoveTo(engine::Component* host, glm::vec3 target, float time,
                                                      Axis axis, engine::Space space, Action onEnd,
                                                      const Settings& settings, bool chainHead);
    /// Moves `transform` by the offset (x, y, z) from where it is at the call.
    static CoroutineItem MoveTo(engine::Component* host, engine::Transform* transform, float x, float y, float z,
                                float time, Axis axis = Axis::ALL, engine::Space space = engine::Space::World,
                                Action onEnd = {}, const Settings& settings = Settings());
    /// The offset move as a chain item.
    static std::shared_ptr<CoroutineChainItem> MoveTo(engine::Component* host, engine::Transform* transform, float x,
                                                      float y, float z, float time, Axis axis, engine::Space space,
                                                      Action onEnd, const Settings& settings, bool chainHead);
    /// Moves the host's own transform by the offset (x, y, z).
    static CoroutineItem MoveTo(engine::Component* host, float x, float y, float z, float time, Axis axis = Axis::ALL,
                                engine::Space space = engine::Space::World, Action onEnd = {},
                                const Settings& settings = Settings());
    /// The host's offset move as a chain item.
    static std::shared_ptr<CoroutineChainItem> MoveTo(engine::Component* host, float x, float y, float z, float time,
                                                      Axis axis, engine::Space space, Action onEnd,
                                                      const Settings& settings, bool chainHead);

    /// Scales `transform` (local scale) to `target`, masked.
    static CoroutineItem ScaleTo(engine::Component* host, engine::Transform* transform, glm::vec3 target, float time,
                                 Axis axis = Axis::ALL, Action onEnd = {}, const Settings& settings = Settings());
    /// ScaleTo as a chain item.
    static std::shared_ptr<CoroutineChainItem> ScaleTo(engine::Component* host, engine::Transform* transform,
                                                       glm::vec3 target, float time, Axis axis, Action onEnd,
                                                       const Settings& settings, bool chainHead);
    /// Scales the host's own transform to `target`.
    static CoroutineItem ScaleTo(engine::Component* host, glm::vec3 target, float time, Axis axis = Axis::ALL,
                                 Action onEnd = {}, const Settings& settings = Settings());
    /// ScaleTo of the host's own transform as a chain item.
    static std::shared_ptr<CoroutineChainItem> ScaleTo(engine::Component* host, glm::vec3 target, float time,
                                                       Axis axis, Action onEnd, const Settings& settings,
                                                       bool chainHead);

    /// Turns `transform`'s Euler angles (world, or local in Space::Self) to `target`, masked.
    static CoroutineItem RotateTo(engine::Component* host, float time, engine::Transform* transform, glm::vec3 target,
                                  Axis axis = Axis::ALL, engine::Space space = engine::Space::World,
                                  Action onEnd = {}, const Settings& settings = Settings());
    /// RotateTo as a chain item.
    static std::shared_ptr<CoroutineChainItem> RotateTo(engine::Component* host, float time,
                                                        engine::Transform* transform, glm::vec3 target, Axis axis,
                                                        engine::Space space, Action onEnd, const Settings& settings,
                                                        bool chainHead);
    /// Turns the host's own angles to `target`.
    static CoroutineItem RotateTo(engine::Component* host, float time, glm::vec3 target, Axis axis = Axis::ALL,
                                  engine::Space space = engine::Space::World, Action onEnd = {},
                                  const Settings& settings = Settings());
    /// RotateTo of the host's own transform as a chain item.
    static std::shared_ptr<CoroutineChainItem> RotateTo(engine::Component* host, float time, glm::vec3 target,
                                                        Axis axis, engine::Space space, Action onEnd,
                                                        const Settings& settings, bool chainHead);

    /// Turns `transform` by `value` degrees from its angles at the call.
    static CoroutineItem Rotate(engine::Component* host, float time, engine::Transform* transform, glm::vec3 value,
                                Axis axis = Axis::ALL, engine::Space space = engine::Space::World,
                                Action onEnd = {}, const Settings& settings = Settings());
    /// Rotate as a chain item.
    static std::shared_ptr<CoroutineChainItem> Rotate(engine::Component* host, float time,
                                                      engine::Transform* transform, glm::vec3 value, Axis axis,
                                                      engine::Space space, Action onEnd, const Settings& settings,
                                                      bool chainHead);
    /// Turns the host's own transform by `value` degrees.
    static CoroutineItem Rotate(engine::Component* host, float time, glm::vec3 value, Axis axis = Axis::ALL,
                                engine::Space space = engine::Space::World, Action onEnd = {},
                                const Settings& settings = Settings());
    /// The host's Rotate as a chain item.
    static std::shared_ptr<CoroutineChainItem> Rotate(engine::Component* host, float time, glm::vec3 value, Axis axis,
                                                      engine::Space space, Action onEnd, const Settings& settings,
                                                      bool chainHead);
    /// Turns `transform` by (x, y, z) degrees.
    static CoroutineItem Rotate(engine::Component* host, float time, engine::Transform* transform, float x, float y,
                                float z, Axis axis = Axis::ALL, engine::Space space = engine::Space::World,
                                Action onEnd = {}, const Settings& settings = Settings());
    /// The (x, y, z) Rotate as a chain item.
    static std::shared_ptr<CoroutineChainItem> Rotate(engine::Component* host, float time,
                                                      engine::Transform* transform, float x, float y, float z,
                                                      Axis axis, engine::Space space, Action onEnd,
                                                      const Settings& settings, bool chainHead);
    /// Turns the host's own transform by (x, y, z) degrees.
    static CoroutineItem Rotate(engine::Component* host, float time, float x, float y, float z, Axis axis = Axis::ALL,
                                engine::Space space = engine::Space::World, Action onEnd = {},
                                const Settings& settings = Settings());
    /// The host's (x, y, z) Rotate as a chain item.
    static std::shared_ptr<CoroutineChainItem> Rotate(engine::Component* host, float time, float x, float y, float z,
                                                      Axis axis, engine::Space space, Action onEnd,
                                                      const Settings& settings, bool chainHead);

    /// `current` with the components that `axis` selects taken from `value`.
    static glm::vec3 ApplyAxis(glm::vec3 current, glm::vec3 value, Axis axis);
};
