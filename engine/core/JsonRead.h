#pragma once
// A JSON reader for text from disk: nesting is capped before anything is built, so no input
// can exhaust the stack (here or in a later copy or dump of the value), and the time it
// takes grows with the length of the text, however many members an object has.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Reads `text` as one JSON value, members in their order in the text; a member named twice
/// keeps the last value, in the place of the first. Nothing (with the reason, without the
/// text, in `problem`) when the text is not JSON or nests arrays and objects deeper than
/// `maxDepth`.
std::optional<nlohmann::ordered_json> ReadJson(std::string_view text, std::size_t maxDepth, std::string& problem);

/// Why ReadJson gave nothing, for readers that word their own errors.
struct JsonFault {
    enum class Kind { NotJson, NumberOutOfRange, TooDeep };
    Kind kind = Kind::NotJson;
    std::string parserReason;  // the parser's own words (empty for TooDeep)
};

/// ReadJson that also says, in `fault`, why it gave nothing.
std::optional<nlohmann::ordered_json> ReadJson(std::string_view text, std::size_t maxDepth, std::string& problem,
                                               JsonFault& fault);

}  // namespace engine
