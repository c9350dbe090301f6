#pragma once
// The UI's hook into the renderer: one render overlay (order 0) for the whole process that
// draws every root canvas over the finished 3D frame. Canvases install it when they are first
// enabled; it does nothing while no canvas is enabled.

namespace engine {

/// Registers the canvas overlay with the renderer, once per process.
void InstallCanvasOverlay();

}  // namespace engine
