#pragma once
// Phones differ widely in speed: once, shortly after the first level has loaded, this watches
// the frame rate for a moment and switches the rendering to the high or the low preset (sun
// shadows, the water's material, the render scale eased over a second, the extra passes).
// Later level loads keep the choice; the pipeline-wide settings carry it into every level.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/services/QualitySettings.h"

class PerfomanceOptimizator : public engine::Component {
public:
    /// The render pipeline's scale is set (off: the render scale step is skipped).
    bool universalRenderPipelineAsset = true;
    /// The renderer's extra passes are switched (off: that step is skipped).
    bool forwardRendererData = true;
    /// The sun, when one is known; every sun is held to the preset's shadows anyway.
    engine::Ref<engine::Light> directionalLight;
    /// The water surface, when there is one.
    engine::Ref<engine::MeshRenderer> waterRenderer;
    /// Real seconds to wait after the first level load before measuring.
    float calculaionDelay = 0.5f;
    /// Real seconds to measure.
    float calculaionTime = 0.25f;
    /// An average frame rate above this selects the high preset.
    float requiredFPSHighQuality = 50.0f;
    QualitySettings lowQualitySettings = QualitySettings::From(engine::RenderQuality::Low());
    QualitySettings highQualitySettings = QualitySettings::From(engine::RenderQuality::High());

    /// Listens to the level loads.
    void Start() override;
    /// The first level load starts the one measurement; later ones change nothing.
    void OnLevelLoaded(int sceneId);

    /// High preset for an average strictly above `requiredFPSHighQuality`, else low.
    void SetQuality(float averageFramerate);
    void SetHighQuality();
    void SetLowQuality();
    /// Shadows, water, render scale (eased), extra passes, in that order.
    void SetQuality(const QualitySettings& preset);
    void SetShadows(bool enabled);
    void SetWater(const std::shared_ptr<engine::Material>& material);
    void SetRenderSacle(float scale);
    void SetRenderFeatures(bool enabled);

private:
    engine::Routine MeasureRoutine();
    engine::Routine RenderScaleRoutine(float from, float to, float time);

    engine::RoutineHandle renderScaleRoutine;
    bool measured = false;  // the measurement runs once in the component's life
};
