#include "engine/platform/Pad.h"

#include <array>

#include "engine/platform/Key.h"

namespace engine {

namespace {
constexpr std::array<std::string_view, PadButtonCount> ButtonNames = {
    "None",      "South",      "East",         "West",          "North",  "Back",     "Guide",    "Start",
    "LeftStick", "RightStick", "LeftShoulder", "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight",
};
constexpr std::array<std::string_view, PadAxisCount> AxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger",
};
}  // namespace

std::string_view PadButtonName(PadButton button) {
    const auto i = static_cast<std::size_t>(button);
    return i < PadButtonCount ? ButtonNames[i] : "None";
}

PadButton PadButtonFromName(std::string_view name) {
    for (std::size_t i = 1; i < PadButtonCount; ++i)
        if (NamesMatch(ButtonNames[i], name)) return static_cast<PadButton>(i);
    return PadButton::None;
}

std::string_view PadAxisName(PadAxis axis) {
    const auto i = static_cast<std::size_t>(axis);
    return i < PadAxisCount ? AxisNames[i] : "None";
}

PadAxis PadAxisFromName(std::string_view name) {
    for (std::size_t i = 0; i < PadAxisCount; ++i)
        if (NamesMatch(AxisNames[i], name)) return static_cast<PadAxis>(i);
    return PadAxis::Count;
}

}  // namespace engine
