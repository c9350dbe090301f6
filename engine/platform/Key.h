#pragma once
// Keyboard keys the engine knows, independent of any windowing library.

#include <cstddef>
#include <string_view>

namespace engine {

enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Backspace, Tab, Backquote, Minus, Equals, Period, Comma, Slash,
    Left, Right, Up, Down, Home, End, PageUp, PageDown, Delete, Insert,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count,  // number of keys, not a key
};

/// Number of Key values.
inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

/// The key's name as scripts write it ("A", "Digit1", "F1", "Space", "Backquote"...).
std::string_view KeyName(Key key);
/// The key of a name (as KeyName writes it, any letter case); Key::None when unknown.
Key KeyFromName(std::string_view name);

}  // namespace engine
