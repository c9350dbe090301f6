#pragma once
// One rendering quality preset the adaptive quality can switch to.

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderQuality.h"

struct QualitySettings {
    /// The scene is drawn at this fraction of the screen size (1 = native resolution).
    float renderScale = 1.0f;
    /// The sun casts soft shadows.
    bool showShadows = true;
    /// The water surface's material; none leaves the water as it is.
    std::shared_ptr<engine::Material> waterMaterial;
    /// The renderer's extra passes draw.
    bool enableRenderFeatures = true;

    /// The preset for a renderer quality level of the engine.
    static QualitySettings From(const engine::RenderQuality& quality) {
        QualitySettings settings;
        settings.renderScale = quality.renderScale;
        settings.showShadows = quality.shadows != engine::LightShadows::None;
        settings.enableRenderFeatures = quality.extraPasses;
        return settings;
    }
};
