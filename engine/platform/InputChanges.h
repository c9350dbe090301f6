#pragma once
// One frame's input as what changed since the frame before, written as the fields of a JSON
// object: "pointer" [x, y] when it moved, "press" or "release" when it went down or up,
// "keysDown" and "keysUp" by key name, "scroll" in wheel steps, "text" typed. Replay files keep
// one such object per frame that had input; applied in order from an empty start they rebuild
// every frame exactly (positions keep their float bits). A new kind of input is a new field
// here, read and written next to the others.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/InputState.h"

namespace engine {

/// The fields that take `before` to `after` (an empty object when nothing changed).
nlohmann::ordered_json InputChanges(const InputFrame& before, const InputFrame& after);

/// Applies `changes` to `frame`, which holds the frame before with its per-frame fields
/// (press, release, keys down and up, scroll, text) cleared; the pointer's delta is left to the
/// caller. Nothing is changed and the problem is returned when a field is unknown or malformed.
std::optional<std::string> ApplyInputChanges(const nlohmann::ordered_json& changes, InputFrame& frame);

}  // namespace engine
