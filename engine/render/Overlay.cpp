#include "engine/render/Overlay.h"

#include <algorithm>

#include "engine/render/OverlayRegistry.h"

namespace engine {

namespace {
std::vector<RenderOverlay*>& Registered() {
    static std::vector<RenderOverlay*> overlays;
    return overlays;
}
}  // namespace

void AddRenderOverlay(RenderOverlay* overlay) {
    auto& list = Registered();
    if (overlay && std::find(list.begin(), list.end(), overlay) == list.end()) list.push_back(overlay);
}

void RemoveRenderOverlay(RenderOverlay* overlay) {
    auto& list = Registered();
    list.erase(std::remove(list.begin(), list.end(), overlay), list.end());
}

std::vector<RenderOverlay*> OverlaysInDrawOrder() {
    std::vector<RenderOverlay*> sorted = Registered();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const RenderOverlay* a, const RenderOverlay* b) { return a->OverlayOrder() < b->OverlayOrder(); });
    return sorted;
}

}  // namespace engine
