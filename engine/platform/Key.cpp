#include "engine/platform/Key.h"

#include <array>
#include <cctype>

namespace engine {

namespace {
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

bool NamesMatch(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::string_view KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < KeyCount ? Names[i] : "None";
}

Key KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < KeyCount; ++i)
        if (NamesMatch(Names[i], name)) return static_cast<Key>(i);
    return Key::None;
}

}  // namespace engine
