#pragma once
// What the renderer did in its last frame: figures for benchmarks and the developer console.

namespace engine {

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
    int visibleRenderers = 0;  // mesh renderers that passed culling, summed over cameras
    int shadowCasters = 0;
    int particles = 0;
    int labels = 0;
    int sceneWidth = 0;   // size of the 3D scene image (after the render scale)
    int sceneHeight = 0;
    double milliseconds = 0.0;  // wall time of the render step (GPU included when the renderer waits for it)
};

}  // namespace engine
