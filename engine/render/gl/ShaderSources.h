#pragma once
// GLSL 3.30 sources of the renderer's programs.

namespace engine::gl::shaders {

/// The fog function of the surface and sprite fragment programs (goes after their #defines).
extern const char* const Fog;
/// Meshes: lit (sun, ambient, shadows) or unlit, with fog; also the flat colour of extra passes.
/// Bodies without the #version line: the feature #defines go in front (SurfacePrograms).
extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
/// Shadow casters: depth only.
extern const char* const DepthVertex;
extern const char* const DepthFragment;
/// Full-screen triangle (no vertex buffer; gl_VertexID 0..2).
extern const char* const FullScreenVertex;
/// Gradient sky behind everything.
extern const char* const SkyVertex;
extern const char* const SkyFragment;
/// Scene target to the screen: upscale plus chromatic aberration.
extern const char* const PresentFragment;
/// The same stretch without aberration: one texture read a pixel.
extern const char* const PresentPlainFragment;
/// Particles and world-space text: world-space quads with a colour per vertex.
extern const char* const SpriteVertex;
extern const char* const SpriteFragment;

}  // namespace engine::gl::shaders
