#pragma once
// Rotation helpers of the launch: the wheel only rolls, and the slingshot eases its yaw.

#include <cmath>

#include <glm/gtc/quaternion.hpp>

class RotationMath {
public:
    /// The twist of `q` about the x axis (its turn about y and z removed). Unlike zeroing the
    /// Euler angles about y and z this keeps the roll continuous past 90 degrees, where the
    /// Euler angles flip to (180 - x, 180, 180).
    static glm::quat RollOnly(const glm::quat& q) {
        const float length = std::sqrt(q.w * q.w + q.x * q.x);
        if (length < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        return glm::quat(q.w / length, q.x / length, 0.0f, 0.0f);
    }

    /// Normalised linear blend from `from` toward `to` by `t` (0..1), the short way round.
    static glm::quat NLerp(const glm::quat& from, glm::quat to, float t) {
        if (glm::dot(from, to) < 0.0f) to = -to;
        return glm::normalize(from * (1.0f - t) + to * t);
    }
};
