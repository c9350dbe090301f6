/*
 * Holds process-wide render settings and an ordered list of extra passes looked up by name.
 * AddPass() and SetPassActive() both go through FindPass(), a linear search that returns the first
 * match. Everything here is static state, so values persist until they are set again or Reset()
 * restores the defaults and drops the passes.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

namespace engine {

namespace {
float renderScale = 1.0f;
LightShadows shadowLimit = LightShadows::Soft;
bool extraPassesEnabled = true;
std::vector<ExtraPass>& PassList() {
    static std::vector<ExtraPass> passes;
    return passes;
}
}  // namespace

float RenderPipeline::RenderScale() { return renderScale; }
void RenderPipeline::SetRenderScale(float scale) { renderScale = std::clamp(scale, 0.1f, 2.0f); }

LightShadows RenderPipeline::ShadowLimit() { return shadowLimit; }
void RenderPipeline::SetShadowLimit(LightShadows limit) { shadowLimit = limit; }
bool RenderPipeline::ExtraPassesEnabled() { return extraPassesEnabled; }
void RenderPipeline::SetExtraPassesEnabled(bool enabled) { extraPassesEnabled = enabled; }

void RenderPipeline::AddPass(ExtraPass pass) {
    // A pass with a known name is overwritten where it stands, keeping its position in the list; a
    // new name goes to the end.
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

// The pointer refers into the vector, so adding or removing a pass can invalidate it; use it at
// once instead of storing it.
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
    for (ExtraPass& p : PassList()) p.active = active;
}

void RenderPipeline::Reset() {
    renderScale = 1.0f;
    shadowLimit = LightShadows::Soft;
    extraPassesEnabled = true;
    PassList().clear();
}

}  // namespace engine
