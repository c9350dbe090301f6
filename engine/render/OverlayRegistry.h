#pragma once
// Renderer side of the overlay registry: the registered overlays in the order they draw.

#include <vector>

#include "engine/render/Overlay.h"

namespace engine {

/// Registered overlays sorted by OverlayOrder(); equal orders keep registration order.
std::vector<RenderOverlay*> OverlaysInDrawOrder();

}  // namespace engine
