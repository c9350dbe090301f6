#pragma once
// Shakes and punches: a tween that walks a path of offsets from the value it started at
// (swing out, swing back, a little less each time) and ends exactly where it began. The
// path is drawn from engine::Random when the tween is made, so a seeded game replays it.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/TweenState.h"

namespace engine {

class ShakeTween : public TweenState {
public:
    /// Remembers the value the offsets are measured from.
    using Capture = std::function<void()>;
    /// Writes the value at this offset from the captured one.
    using Offset = std::function<void(const glm::vec3&)>;

    /// A tween that walks `path` (offsets between the implied zero start and zero end).
    ShakeTween(std::vector<glm::vec3> path, Capture capture, Offset offset);

    /// Random swings of up to `strength` per axis: `vibrato` swings per second over
    /// `duration`, each turned up to `randomness` degrees away from straight back (in one
    /// axis it shortens the swing instead), shrinking to nothing when `fadeOut` is set.
    static std::vector<glm::vec3> ShakePath(float duration, const glm::vec3& strength, int vibrato, float randomness,
                                            bool fadeOut);
    /// Swings toward `punch` and back past the start by `elasticity` (0..1) of the way,
    /// `vibrato` swings per second over `duration`, shrinking to nothing.
    static std::vector<glm::vec3> PunchPath(float duration, const glm::vec3& punch, int vibrato, float elasticity);

    /// The offset at path progress `t` (0 and 1 give zero).
    glm::vec3 OffsetAt(float t) const;
    /// The offsets between the zero ends.
    const std::vector<glm::vec3>& Path() const { return path; }

protected:
    void Begin() override;
    void Apply(float t, int loop) override;

private:
    std::vector<glm::vec3> path;
    Capture capture;
    Offset offset;
};

}  // namespace engine
