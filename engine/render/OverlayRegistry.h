#pragma once
// Renderer side of the overlay registry: the registered overlays in the order they draw.

#include <vector>

#include "engine/render/Overlay.h"

namespace engine {

/// Registered overlays sorted by OverlayOrder() into `out` (cleared first); equal orders keep
/// registration order.
void CollectOverlaysInDrawOrder(std::vector<RenderOverlay*>& out);

}  // namespace engine
