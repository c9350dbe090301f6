/*
 * Turns outside text into a single printable line, one character at a time. ASCII is handled
 * directly; higher bytes go through a strict UTF-8 decoder, and what it rejects is written as hex
 * escapes.
 */
#include "engine/core/LogText.h"

#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

// Length of the well-formed UTF-8 sequence at the start of `s` and its code point; 0 when
// the bytes there are not one (overlong forms, surrogates and cut sequences included).
std::size_t DecodeUtf8(std::string_view s, std::uint32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    // C0 and C1 could only begin overlong forms, and leads above F4 would exceed 0x10FFFF, so
    // these ranges leave them out, along with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: for E2 82 AC the value goes from 0x2 to 0x82 to
        // 0x20AC.
        codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
    }
    // The minimum catches overlong forms the lead byte can't reveal: E0 80 80 decodes to 0, below
    // 0x800.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

std::string Hex(const char* format, unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

std::string Printable(std::string_view text, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // Tested only while input remains, so with a limit of 3 "abc" stays whole and "abcd"
        // becomes "abc...". An escape counts as one character, so the result can be longer than
        // `maxChars`.
        if (chars == maxChars) {
            out += "...";
            break;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (c == '\n') {
            out += "\\n";
            ++i;
        } else if (c == '\r') {
            out += "\\r";
            ++i;
        } else if (c == '\t') {
            out += "\\t";
            ++i;
        } else if (c < 0x80) {
            out += Hex("\\x%02x", c);
            ++i;
        } else {
            std::uint32_t codePoint = 0;
            const std::size_t length = DecodeUtf8(text.substr(i), codePoint);
            if (length == 0) {
                out += Hex("\\x%02x", c);
                // Skipping just the bad byte lets decoding resume at the next one: C3 41 gives
                // \xc3 followed by A.
                ++i;
            } else {
                // C1 controls and the Unicode line breaks would still split or garble a line.
                if (codePoint < 0xA0 || codePoint == 0x2028 || codePoint == 0x2029)
                    out += Hex("\\u%04x", codePoint);
                else
                    out.append(text.substr(i, length));
                i += length;
            }
        }
        ++chars;
    }
    return out;
}

}  // namespace engine
