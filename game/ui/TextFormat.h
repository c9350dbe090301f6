#pragma once
// Texts built from the formats the screens are given ("Level {0}", "{0} %", "{0}/{1}"): each
// {n} is replaced by the n-th argument, and numbers read the way players expect them.

#include <initializer_list>
#include <string>
#include <string_view>

namespace Norvex::UI {

/// `format` with every "{n}" replaced by args[n]; a placeholder without an argument stays as written.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);
/// The shortest text that reads back as `value` ("50", "33.333336", "0.5").
std::string FormatNumber(float value);

}  // namespace Norvex::UI
