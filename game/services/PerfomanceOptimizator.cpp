/*
 * Measures the frame rate once and applies one of two rendering presets. The first level load
 * starts MeasureRoutine, which waits, samples every frame and passes the average to SetQuality.
 * That picks a preset and hands it to the individual setters, each of which skips its step when
 * its target is missing or switched off. The render scale alone changes over time, in a routine of
 * its own.
 */
#include "game/services/PerfomanceOptimizator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderPipeline.h"
#include "game/core/GameC.h"
#include "game/ui/TextFormat.h"

void PerfomanceOptimizator::Start() {
    if (GameC* game = GameC::Instance()) Listen(game->OnLevelLoaded, &PerfomanceOptimizator::OnLevelLoaded);
}

void PerfomanceOptimizator::OnLevelLoaded(int) {
    if (measured) return;
    // Set before the routine starts, so a second level load during the delay or the sampling
    // cannot start another measurement.
    measured = true;
    StartRoutine(MeasureRoutine());
}

engine::Routine PerfomanceOptimizator::MeasureRoutine() {
    co_await engine::WaitUnscaled(calculaionDelay);
    std::vector<int> framerates;
    float left = calculaionTime;
    while (left > 0.0f) {
        // The time is taken off before the sample and tested at the top of the loop, so the frame
        // that uses up the remainder is still counted.
        left -= engine::Time::UnscaledDeltaTime();
        const float frameTime = engine::Time::SmoothDeltaTime();
        // A zero frame time is skipped to avoid dividing by it. The cast drops the fraction: 0.03
        // s gives 33.3, stored as 33.
        if (frameTime > 0.0f) framerates.push_back(static_cast<int>(1.0f / frameTime));
        co_await engine::NextFrame();
    }
    // No samples (a measuring time of 0 or less) give no figure to judge by: keep the quality.
    if (framerates.empty()) co_return;
    float sum = 0.0f;
    for (int framerate : framerates) sum += static_cast<float>(framerate);
    const float average = sum / static_cast<float>(framerates.size());
    engine::Log::Info("PerfomanceOptimizator - AverageFPS: " + Norvex::UI::FormatNumber(average));
    SetQuality(average);
}

void PerfomanceOptimizator::SetQuality(float averageFramerate) {
    // An average of exactly 50 with the default threshold selects the low preset.
    if (averageFramerate > requiredFPSHighQuality) SetHighQuality();
    else SetLowQuality();
}

void PerfomanceOptimizator::SetHighQuality() {
    SetQuality(highQualitySettings);
    engine::Log::Info("PerfomanceOptimizator - SetHighQuality");
}

void PerfomanceOptimizator::SetLowQuality() {
    SetQuality(lowQualitySettings);
    engine::Log::Info("PerfomanceOptimizator - SetLowQuality");
}

void PerfomanceOptimizator::SetQuality(const QualitySettings& preset) {
    SetShadows(preset.showShadows);
    SetWater(preset.waterMaterial);
    SetRenderSacle(preset.renderScale);
    SetRenderFeatures(preset.enableRenderFeatures);
}

void PerfomanceOptimizator::SetShadows(bool enabled) {
    const engine::LightShadows shadows = enabled ? engine::LightShadows::Soft : engine::LightShadows::None;
    // The suns of levels loaded later are held to the same choice through the pipeline.
    engine::RenderPipeline::SetShadowLimit(shadows);
    if (engine::Light* light = directionalLight.Get()) light->SetShadows(shadows);
}

void PerfomanceOptimizator::SetWater(const std::shared_ptr<engine::Material>& material) {
    if (!material) return;
    if (engine::MeshRenderer* water = waterRenderer.Get()) water->SetMaterial(material);
}

void PerfomanceOptimizator::SetRenderSacle(float scale) {
    if (!universalRenderPipelineAsset) return;
    // Two easings running together would both write the scale each frame, so the earlier one is
    // stopped and the new one starts from the scale reached so far.
    StopRoutine(renderScaleRoutine);
    renderScaleRoutine = StartRoutine(RenderScaleRoutine(engine::RenderPipeline::RenderScale(), scale, 1.0f));
}

engine::Routine PerfomanceOptimizator::RenderScaleRoutine(float from, float to, float time) {
    float progress = 0.0f;
    const float speed = 1.0f / time;
    while (true) {
        progress += speed * engine::Time::UnscaledDeltaTime();
        const float t = std::clamp(progress, 0.0f, 1.0f);
        // Halfway from 1.0 to 0.5 this sets 0.75. The last step writes the target itself, so no
        // rounding error remains in the final scale.
        engine::RenderPipeline::SetRenderScale(t >= 1.0f ? to : from + (to - from) * t);
        co_await engine::NextFrame();
        if (progress >= 1.0f) break;
    }
}

void PerfomanceOptimizator::SetRenderFeatures(bool enabled) {
    if (!forwardRendererData) return;
    // The pipeline-wide switch, so passes a later level adds follow the choice too.
    engine::RenderPipeline::SetExtraPassesEnabled(enabled);
}
