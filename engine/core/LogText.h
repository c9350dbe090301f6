#pragma once
// Names and texts that came from outside (file names, member names, bad input) made safe for
// one log line: whatever a file or a command line holds, an error stays one short line.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// `text` as one printable line: control characters and bytes that are not UTF-8 written as
/// \n, \t, \xNN or \uNNNN, and everything past `maxChars` characters replaced by "...".
std::string Printable(std::string_view text, std::size_t maxChars = 200);

}  // namespace engine
