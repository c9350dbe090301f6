/*
 * Keeps one process-wide list of overlay pointers, which it does not own, and copies it sorted
 * into a caller's vector on request. An overlay has to be removed before it is destroyed.
 */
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

void CollectOverlaysInDrawOrder(std::vector<RenderOverlay*>& out) {
    out.clear();
    // Insertion by order keeps registration order among equals and needs no scratch memory.
    for (RenderOverlay* overlay : Registered()) {
        out.push_back(overlay);
        // The strict comparison stops at equal orders: adding 0 to {0, 100} swaps past 100 only,
        // giving {0, 0, 100} with the newcomer second.
        for (std::size_t i = out.size() - 1; i > 0 && out[i - 1]->OverlayOrder() > out[i]->OverlayOrder(); --i)
            std::swap(out[i - 1], out[i]);
    }
}

}  // namespace engine
