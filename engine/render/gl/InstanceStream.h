#pragma once
// Per-draw values of the surface and depth programs (placement, normal matrix, colour, emission)
// read as vertex attributes, so that one draw can place many copies of a mesh. A single draw
// sets them as constant attributes; a batch streams one record per copy from a buffer filled
// once per pass.

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// Attribute locations the programs declare (a mat4 takes four, a mat3 three).
namespace instance {
inline constexpr GLuint Model = 3;
inline constexpr GLuint NormalMatrix = 7;
inline constexpr GLuint Color = 10;
inline constexpr GLuint Emission = 11;

/// Sets the values of a draw without a batch (the attribute arrays must be off).
void SetConstant(const glm::mat4& model, const glm::mat3& normalMatrix, const glm::vec4& color, const glm::vec3& emission);
/// Sets only the placement of a draw without a batch.
void SetConstantModel(const glm::mat4& model);
}  // namespace instance

class InstanceStream {
public:
    InstanceStream() = default;
    InstanceStream(const InstanceStream&) = delete;
    InstanceStream& operator=(const InstanceStream&) = delete;
    ~InstanceStream();

    /// Starts the records of a pass.
    void Clear() { records.clear(); }
    /// Adds one copy's record; returns its index.
    std::size_t Add(const glm::mat4& model, const glm::mat3& normalMatrix, const glm::vec4& color, const glm::vec3& emission);
    /// Copies the records to the GPU (once per pass, after the last Add).
    void Upload();
    /// Points the bound vertex array's per-copy attributes at the records from `first` on.
    void Bind(std::size_t first);
    /// Turns the bound vertex array's per-copy attributes back into constants.
    static void Unbind();

private:
    static constexpr std::size_t Floats = 16 + 9 + 4 + 3;
    std::vector<float> records;
    GLuint buffer = 0;
};

}  // namespace engine::gl
