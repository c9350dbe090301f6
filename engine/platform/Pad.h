#pragma once
// Gamepad buttons and axes the engine knows, named by place (the south button is the one
// nearest the player on every layout), independent of any windowing library. Input reports
// every connected pad together, as one.

#include <cstddef>
#include <string_view>

namespace engine {

enum class PadButton {
    None,
    South, East, West, North,
    Back, Guide, Start,
    LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    Count,  // number of buttons, not a button
};

enum class PadAxis {
    LeftX, LeftY, RightX, RightY,  // -1..1; x positive to the right, y positive up
    LeftTrigger, RightTrigger,     // 0..1
    Count,  // number of axes, not an axis
};

/// Number of PadButton values.
inline constexpr std::size_t PadButtonCount = static_cast<std::size_t>(PadButton::Count);
/// Number of PadAxis values.
inline constexpr std::size_t PadAxisCount = static_cast<std::size_t>(PadAxis::Count);

/// The button's name as scripts write it ("South", "Start", "DPadLeft"...).
std::string_view PadButtonName(PadButton button);
/// The button of a name (any letter case); PadButton::None when unknown.
PadButton PadButtonFromName(std::string_view name);
/// The axis's name as scripts write it ("LeftX", "RightTrigger"...).
std::string_view PadAxisName(PadAxis axis);
/// The axis of a name (any letter case); PadAxis::Count when unknown.
PadAxis PadAxisFromName(std::string_view name);

}  // namespace engine
