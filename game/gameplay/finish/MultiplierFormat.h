#pragma once
// Multipliers as the players read them ("X1.2", "x1.5"): a format whose "{0:0.0}" takes the
// value with exactly one digit after a point. The point is a point on every device: nothing
// here consults the locale.

#include <string>
#include <string_view>

/// `value` with one digit after the decimal point, a half rounded away from zero ("1.25" -> "1.3").
/// The rounding works on the shortest digits that read back as `value`, so 1.2f reads "1.2".
std::string FormatOneDecimal(float value);

/// `format` with every "{0:0.0}" replaced by FormatOneDecimal(value) and every "{0}" by the
/// shortest text of `value`.
std::string FormatMultiplier(std::string_view format, float value);
