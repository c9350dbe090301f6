#include "game/content/ContentError.h"

#include <cstddef>

namespace {

// Longest stretch of one part that goes into the message; a member name of a megabyte would
// otherwise make a megabyte of log line.
constexpr std::size_t MaxPartLength = 400;

// Length of the valid UTF-8 sequence starting at `text[at]`, or 0 when it is not one.
std::size_t Utf8Length(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
    return length;
}

// `text` as printable one-line text: control bytes and stray bytes become \xNN.
std::string Printable(const std::string& text) {
    static const char* const Hex = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (out.size() >= MaxPartLength) {
            out += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += text[i++];
        } else if (const std::size_t length = byte >= 0x80 ? Utf8Length(text, i) : 0; length > 0) {
            out.append(text, i, length);
            i += length;
        } else {
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
            ++i;
        }
    }
    return out;
}

std::string Line(const std::string& file, const std::string& fieldPath, const std::string& expected) {
    return Printable(file) + ": " + (fieldPath.empty() ? std::string("(whole file)") : Printable(fieldPath)) +
           ": expected " + Printable(expected);
}

}  // namespace

ContentError::ContentError(std::string file, std::string fieldPath, std::string expected)
    : std::runtime_error(Line(file, fieldPath, expected)),
      file(std::move(file)),
      fieldPath(std::move(fieldPath)),
      expected(std::move(expected)) {}
