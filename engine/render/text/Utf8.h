#pragma once
// UTF-8 decoding for text layout.

#include <string>
#include <string_view>

namespace engine {

/// Decodes UTF-8 into code points; a malformed byte reads as U+FFFD and decoding goes on.
std::u32string DecodeUtf8(std::string_view text);
/// The same into `out` (replaced), keeping its storage.
void DecodeUtf8(std::string_view text, std::u32string& out);

}  // namespace engine
