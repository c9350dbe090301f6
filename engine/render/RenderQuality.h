#pragma once
// Quality levels of the renderer: the render scale, the most a light's shadows may be and the
// extra passes, set together. The game picks a level (by hand or by watching its frame times);
// this only says what each level means and applies one.

#include "engine/render/Light.h"

namespace engine {

struct RenderQuality {
    float renderScale = 1.0f;                  // fraction of the screen the scene is drawn at
    LightShadows shadows = LightShadows::Soft;  // soft shadows drop to hard, or shadows to none
    bool extraPasses = true;                   // the extra passes of RenderPipeline draw

    /// Full scale, soft shadows, extra passes.
    static RenderQuality High();
    /// Half the scale, no shadows, no extra passes: for slow GPUs.
    static RenderQuality Low();
};

/// Applies `quality` to RenderPipeline (render scale, shadow limit, extra passes).
void ApplyRenderQuality(const RenderQuality& quality);
/// The quality RenderPipeline is set to now.
RenderQuality CurrentRenderQuality();

}  // namespace engine
