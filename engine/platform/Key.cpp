/*
 * Converts keys to their script names and back through one table indexed by the enum's value.
 */
#include "engine/platform/Key.h"

#include <array>

#include "engine/platform/NameTable.h"

namespace engine {

namespace {
// Must follow the order of Key exactly: a key added in one place but not at the same position in
// the other shifts the names after it. Too many names fail to compile; too few leave empty ones at
// the end.
constexpr std::array<std::string_view, KeyCount> Names = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Enter", "Escape", "Backspace", "Tab", "Backquote", "Minus", "Equals", "Period", "Comma", "Slash",
    "Left", "Right", "Up", "Down", "Home", "End", "PageUp", "PageDown", "Delete", "Insert",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
};
}  // namespace

std::string_view KeyName(Key key) { return NameAt(Names, static_cast<std::size_t>(key), "None"); }

Key KeyFromName(std::string_view name) { return static_cast<Key>(IndexOfName(Names, name, 1, 0)); }

}  // namespace engine
