/*
 * Stores the pipeline's settings and its list of named extra passes; nothing is drawn here. The
 * static methods all work on the one Switches object that Run() returns, so a value set in a run
 * is what later calls in that run read. Passes are looked up by name with a linear search.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/core/RunState.h"

namespace engine {

namespace {
// The switches of one run: each run starts at render scale 1, no shadow limit, extra passes
// enabled and none added.
struct Switches {
    float renderScale = 1.0f;
    LightShadows shadowLimit = LightShadows::Soft;
    bool extraPassesEnabled = true;
    std::vector<ExtraPass> passes;
};
Switches& Run() { return RunLocal<Switches>(); }
std::vector<ExtraPass>& PassList() { return Run().passes; }
}  // namespace

float RenderPipeline::RenderScale() { return Run().renderScale; }
void RenderPipeline::SetRenderScale(float scale) { Run().renderScale = std::clamp(scale, 0.1f, 2.0f); }

LightShadows RenderPipeline::ShadowLimit() { return Run().shadowLimit; }
void RenderPipeline::SetShadowLimit(LightShadows limit) { Run().shadowLimit = limit; }
bool RenderPipeline::ExtraPassesEnabled() { return Run().extraPassesEnabled; }
void RenderPipeline::SetExtraPassesEnabled(bool enabled) { Run().extraPassesEnabled = enabled; }

void RenderPipeline::AddPass(ExtraPass pass) {
    // A replacement takes over the old pass's place in the list, so its position in the draw order
    // is kept.
    if (ExtraPass* existing = FindPass(pass.name)) *existing = std::move(pass);
    else PassList().push_back(std::move(pass));
}

bool RenderPipeline::RemovePass(std::string_view name) {
    auto& list = PassList();
    auto it = std::find_if(list.begin(), list.end(), [&](const ExtraPass& p) { return p.name == name; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// The pointer leads into the vector itself, so adding or removing a pass can invalidate it; use it
// at once rather than keeping it.
ExtraPass* RenderPipeline::FindPass(std::string_view name) {
    for (ExtraPass& p : PassList())
        if (p.name == name) return &p;
    return nullptr;
}

std::vector<ExtraPass>& RenderPipeline::Passes() { return PassList(); }

bool RenderPipeline::SetPassActive(std::string_view name, bool active) {
    ExtraPass* p = FindPass(name);
    if (p) p->active = active;
    return p != nullptr;
}

void RenderPipeline::SetAllPassesActive(bool active) {
    // This overwrites each pass's own switch, whereas SetExtraPassesEnabled leaves those as they
    // were.
    for (ExtraPass& p : PassList()) p.active = active;
}

}  // namespace engine
