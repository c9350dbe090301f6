/*
 * Fills numbered placeholders in one pass from left to right and turns floats into text. Inserted
 * arguments are not scanned again, so braces inside them stay as they are.
 */
#include "game/ui/TextFormat.h"

#include <charconv>
#include <vector>

namespace Norvex::UI {

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i + 1);
            // At least one character must stand between the braces, so "{}" is copied as plain
            // text.
            if (close != std::string_view::npos && close > i + 1) {
                std::size_t index = 0;
                const char* first = format.data() + i + 1;
                const char* last = format.data() + close;
                auto [end, ec] = std::from_chars(first, last, index);
                // The whole inside must be an index in range: with one argument "{0}" is replaced,
                // while "{0x}" and "{1}" stay.
                if (ec == std::errc() && end == last && index < values.size()) {
                    out += values[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += format[i++];
    }
    return out;
}

std::string FormatNumber(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    // to_chars writes no terminator, so the end pointer sets the length.
    return std::string(buffer, end);
}

}  // namespace Norvex::UI
