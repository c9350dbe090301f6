#pragma once
// GLSL of the UI batch: textured, coloured triangles in screen pixels; distance-field text;
// the UI effect strengths (grey-out, darken, shine) applied per vertex.

namespace engine::gl {

/// Vertex stage: screen pixels (origin bottom-left) to clip space.
extern const char* const UiVertexShader;
/// Fragment stage: sprite or distance-field sampling, then the effects.
extern const char* const UiFragmentShader;

}  // namespace engine::gl
