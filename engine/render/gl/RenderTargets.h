#pragma once
// Offscreen framebuffers: the scene target (colour texture + depth) that the 3D scene is
// drawn into at the render scale, and the depth-only shadow map.

#include "engine/render/gl/Gl.h"

namespace engine::gl {

class SceneTarget {
public:
    SceneTarget() = default;
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    /// (Re)allocates for `width` x `height` when the size changed; false when incomplete.
    bool Ensure(int width, int height);
    GLuint Framebuffer() const { return fbo; }
    GLuint ColorTexture() const { return color; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    void Release();
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
};

/// Gives the bound 2D texture a `size` x `size` depth image sampled by comparison (a shadow
/// map), filtered for soft (blending 2 x 2 comparisons) or hard edges.
void ConfigureShadowTexture(int size, bool soft);

class ShadowTarget {
public:
    ShadowTarget() = default;
    ShadowTarget(const ShadowTarget&) = delete;
    ShadowTarget& operator=(const ShadowTarget&) = delete;
    ~ShadowTarget();

    /// (Re)allocates a `size` x `size` depth map with comparison sampling.
    bool Ensure(int size);
    /// Hard shadows sample one texel; soft ones let the hardware blend four comparisons.
    void SetSoft(bool soft);
    GLuint Framebuffer() const { return fbo; }
    GLuint DepthTexture() const { return depth; }
    int Size() const { return size; }

private:
    void Release();
    GLuint fbo = 0;
    GLuint depth = 0;
    int size = 0;
    int filterSoft = -1;
};

}  // namespace engine::gl
