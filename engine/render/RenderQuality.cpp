/*
 * Turns a quality level into three RenderPipeline switches and reads them back; no level is stored
 * here, so changing a switch directly changes what CurrentRenderQuality reports.
 */
#include "engine/render/RenderQuality.h"

#include "engine/render/RenderPipeline.h"

namespace engine {

RenderQuality RenderQuality::High() { return RenderQuality{}; }

RenderQuality RenderQuality::Low() {
    RenderQuality q;
    q.renderScale = 0.5f;  // whole blocks of 2 x 2 screen pixels: presented by a plain blit
    q.shadows = LightShadows::None;
    q.extraPasses = false;
    return q;
}

void ApplyRenderQuality(const RenderQuality& quality) {
    RenderPipeline::SetRenderScale(quality.renderScale);
    RenderPipeline::SetShadowLimit(quality.shadows);
    RenderPipeline::SetExtraPassesEnabled(quality.extraPasses);
}

// The scale may differ from the one applied, since the pipeline clamps it: 3 reads back as 2.
RenderQuality CurrentRenderQuality() {
    RenderQuality q;
    q.renderScale = RenderPipeline::RenderScale();
    q.shadows = RenderPipeline::ShadowLimit();
    q.extraPasses = RenderPipeline::ExtraPassesEnabled();
    return q;
}

}  // namespace engine
