/*
 * Converts pad buttons and axes to their script names and back through two tables indexed by enum
 * value.
 */
#include "engine/platform/Pad.h"

#include <array>

#include "engine/platform/NameTable.h"

namespace engine {

namespace {
// Entries must follow the order of PadButton: West has the value 3, so ButtonNames[3] must be
// "West".
constexpr std::array<std::string_view, PadButtonCount> ButtonNames = {
    "None",      "South",      "East",         "West",          "North",  "Back",     "Guide",    "Start",
    "LeftStick", "RightStick", "LeftShoulder", "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight",
};
constexpr std::array<std::string_view, PadAxisCount> AxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger",
};
}  // namespace

std::string_view PadButtonName(PadButton button) { return NameAt(ButtonNames, static_cast<std::size_t>(button), "None"); }

PadButton PadButtonFromName(std::string_view name) { return static_cast<PadButton>(IndexOfName(ButtonNames, name, 1, 0)); }

std::string_view PadAxisName(PadAxis axis) { return NameAt(AxisNames, static_cast<std::size_t>(axis), "None"); }

// A miss gives PadAxis::Count because PadAxis has no None; 0 would mean LeftX.
PadAxis PadAxisFromName(std::string_view name) { return static_cast<PadAxis>(IndexOfName(AxisNames, name, 0, PadAxisCount)); }

}  // namespace engine
