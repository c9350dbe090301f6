/*
 * Feeds per-draw values to the vertex attributes in two ways: as constants for a single draw, or
 * as packed records that instanced draws step through. A pass runs Clear, Add for each copy,
 * Upload, then Bind with an index that Add returned, and Unbind before constants are used again.
 */
#include "engine/render/gl/InstanceStream.h"

#include <cstdint>

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

namespace instance {
void SetConstantModel(const glm::mat4& model) {
    for (GLuint c = 0; c < 4; ++c) glVertexAttrib4fv(Model + c, glm::value_ptr(model[static_cast<int>(c)]));
}

void SetConstant(const glm::mat4& model, const glm::mat3& normalMatrix, const glm::vec4& color, const glm::vec3& emission) {
    SetConstantModel(model);
    for (GLuint c = 0; c < 3; ++c) glVertexAttrib3fv(NormalMatrix + c, glm::value_ptr(normalMatrix[static_cast<int>(c)]));
    glVertexAttrib4fv(Color, glm::value_ptr(color));
    glVertexAttrib3fv(Emission, glm::value_ptr(emission));
}
}  // namespace instance

InstanceStream::~InstanceStream() {
    if (buffer) glDeleteBuffers(1, &buffer);
}

std::size_t InstanceStream::Add(const glm::mat4& model, const glm::mat3& normalMatrix, const glm::vec4& color,
                                const glm::vec3& emission) {
    // A record is 32 floats, so with 64 stored the new one gets index 2. The order of the inserts
    // below must match the float offsets in Bind.
    const std::size_t index = records.size() / Floats;
    const float* m = glm::value_ptr(model);
    records.insert(records.end(), m, m + 16);
    const float* n = glm::value_ptr(normalMatrix);
    records.insert(records.end(), n, n + 9);
    const float* c = glm::value_ptr(color);
    records.insert(records.end(), c, c + 4);
    const float* e = glm::value_ptr(emission);
    records.insert(records.end(), e, e + 3);
    return index;
}

void InstanceStream::Upload() {
    if (records.empty()) return;
    if (!buffer) glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // A fresh store each pass: the driver need not wait for draws still reading the last one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(records.size() * sizeof(float)), records.data(), GL_STREAM_DRAW);
}

void InstanceStream::Bind(std::size_t first) {
    // Must come first: glVertexAttribPointer captures whichever buffer is bound when it is called.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const GLsizei stride = static_cast<GLsizei>(Floats * sizeof(float));
    // Record 2 starts at byte 2 x 32 x 4 = 256, and its colour, 25 floats in, at 356. With the
    // start in the pointers, copy 0 of the draw reads record `first`.
    const std::uintptr_t base = first * Floats * sizeof(float);
    auto attribute = [&](GLuint location, GLint size, std::size_t floatOffset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + floatOffset * sizeof(float)));
        // Steps the attribute once per copy instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    };
    for (GLuint c = 0; c < 4; ++c) attribute(instance::Model + c, 4, 4 * c);
    for (GLuint c = 0; c < 3; ++c) attribute(instance::NormalMatrix + c, 3, 16 + 3 * c);
    attribute(instance::Color, 4, 25);
    attribute(instance::Emission, 3, 29);
}

void InstanceStream::Unbind() {
    // Locations 3 to 11 have no gaps, so one loop covers the matrices' columns too.
    for (GLuint location = instance::Model; location <= instance::Emission; ++location) glDisableVertexAttribArray(location);
}

}  // namespace engine::gl
