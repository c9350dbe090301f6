#pragma once
// A linked GLSL program built from a vertex and a fragment source.

#include <string>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// Compiles and links; false (and an error in the log) when either stage fails.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    /// Location of a uniform (-1 when the program has none of that name).
    GLint Location(const char* uniform) const;
    GLuint Id() const { return id; }
    void Use() const { glUseProgram(id); }

private:
    GLuint id = 0;
};

}  // namespace engine::gl
