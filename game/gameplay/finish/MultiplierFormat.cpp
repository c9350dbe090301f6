#include "game/gameplay/finish/MultiplierFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "game/ui/TextFormat.h"

std::string FormatOneDecimal(float value) {
    // Beyond what tenths in 64 bits can hold (and no multiplier is), the shortest text will do.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15f) return Norvex::UI::FormatNumber(value);
    // Scientific digits of the shortest round trip ("1.25e+00"): the digit string and its
    // power of ten, so the rounding sees the number the player would write.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    if (ec != std::errc()) return "0.0";
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);

    // Tenths as a whole number: digits scaled so the last kept digit is the tenths.
    const int keep = exponent + 2;  // digits that lie at or above the tenths place
    long long tenths = 0;
    bool roundUp = false;
    if (keep > 0) {
        for (int i = 0; i < keep; ++i)
            tenths = tenths * 10 + (i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] - '0' : 0);
        roundUp = keep < static_cast<int>(digits.size()) && digits[static_cast<std::size_t>(keep)] >= '5';
    } else {
        roundUp = keep == 0 && digits[0] >= '5';
    }
    if (roundUp) ++tenths;

    std::string out = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    if (value < 0 && tenths != 0) out.insert(out.begin(), '-');
    return out;
}

std::string FormatMultiplier(std::string_view format, float value) {
    static constexpr std::string_view OneDecimal = "{0:0.0}";
    std::string expanded;
    std::size_t from = 0;
    for (std::size_t at = format.find(OneDecimal); at != std::string_view::npos; at = format.find(OneDecimal, from)) {
        expanded.append(format.substr(from, at - from));
        expanded += FormatOneDecimal(value);
        from = at + OneDecimal.size();
    }
    expanded.append(format.substr(from));
    return Norvex::UI::FormatText(expanded, {Norvex::UI::FormatNumber(value)});
}
