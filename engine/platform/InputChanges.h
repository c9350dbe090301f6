#pragma once
// One frame's input as what changed since the frame before, written as the fields of a JSON
// object: "pointer" [x, y] when it moved, "press" or "release" when it went down or up,
// "keysDown" and "keysUp" by key name, "padDown" and "padUp" by pad button name, "padAxes" by
// axis name for the axes that moved, "focus" when the window gained or lost it, "fromKeys" when
// the keys or a pad took or gave back the pointer, "scroll" in wheel steps, "text" typed. Replay files keep
// one such object per frame that had input; applied in order from an empty start they rebuild
// every frame exactly (positions keep their float bits). A new kind of input is a new field
// here, read and written next to the others.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/InputState.h"

namespace engine {

/// Clears what holds for one frame only (presses, releases, the focus change, scroll, text),
/// as each input step begins.
void ClearFrameChanges(InputFrame& frame);

/// The fields that take `before` to `after` (an empty object when nothing changed).
nlohmann::ordered_json InputChanges(const InputFrame& before, const InputFrame& after);

/// Applies `changes` to `frame`, which holds the frame before with its per-frame fields
/// (press, release, keys and buttons down and up, the focus change, scroll, text) cleared; the pointer's delta is left to the
/// caller. Nothing is changed and the problem is returned when a field is unknown or malformed.
std::optional<std::string> ApplyInputChanges(const nlohmann::ordered_json& changes, InputFrame& frame);

}  // namespace engine
