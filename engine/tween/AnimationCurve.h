#pragma once
// A keyframed curve: keys with tangents, evaluated piecewise as cubic Hermite segments and
// held at the first and last key's value outside the keyed range.

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

/// One key of a curve: where it sits and how steep the curve arrives and leaves.
struct Keyframe {
    float time = 0.0f;        // where the key sits
    float value = 0.0f;       // the curve's value there
    float inTangent = 0.0f;   // slope (value per time) arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
};

class AnimationCurve {
public:
    /// An empty curve; it evaluates to 0 everywhere.
    AnimationCurve() = default;
    /// A curve through `keys` (sorted by time; keys sharing a time keep the first).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    /// A curve through `keys` (sorted by time; keys sharing a time keep the first).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// An S-shaped curve from (t0, v0) to (t1, v1) that is flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// Value at `time`; a single key gives a constant, no key gives 0.
    float Evaluate(float time) const;

    /// Inserts a key in time order; returns its index, or -1 if a key already sits at that time.
    int AddKey(const Keyframe& key);
    /// Inserts a flat key (both tangents 0); same result as AddKey(Keyframe).
    int AddKey(float time, float value);
    /// Removes the key at `index` (ignored when out of range).
    void RemoveKey(std::size_t index);
    /// Replaces every key.
    void SetKeys(std::vector<Keyframe> keys);

    /// Number of keys.
    std::size_t KeyCount() const { return keys.size(); }
    /// The key at `index` (must be < KeyCount()).
    const Keyframe& Key(std::size_t index) const { return keys[index]; }
    /// All keys in time order.
    const std::vector<Keyframe>& Keys() const { return keys; }

private:
    std::vector<Keyframe> keys;
};

}  // namespace engine
