#pragma once
// Walks a canvas's tree in draw order (depth first, parents before children, siblings in
// order), skipping inactive objects, and meets every enabled graphic with the combined state
// of the canvas groups above it. Drawing and the ray cast both go through here, so they
// always agree on what is where.

#include <functional>

#include "engine/ui/CanvasGroup.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

/// One drawable element met by a walk.
struct CanvasElement {
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;  // the graphic's transform
    GroupState group;               // the canvas groups from the canvas down to it, combined
};

/// Calls `visit` for every enabled graphic with a RectTransform under `canvas`, in draw order.
void WalkCanvas(Canvas& canvas, const std::function<void(const CanvasElement&)>& visit);

}  // namespace engine
