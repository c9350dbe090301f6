#include "ScriptFile.h"

#include <cstdint>
#include <limits>

#include "engine/core/FileRead.h"
#include "engine/core/LogText.h"

namespace {
// Scripts are a few lines per touch; this is thousands of times that.
constexpr std::size_t MaxScriptBytes = 16u << 20;
constexpr std::uint64_t LastReachableFrame = static_cast<std::uint64_t>(std::numeric_limits<long>::max());
}  // namespace

ScriptFile LoadScriptFile(const std::filesystem::path& file) {
    ScriptFile result;
    const std::string name = "--input-script '" + engine::Printable(file.string()) + "'";
    engine::FileText text = engine::ReadRegularFile(file, MaxScriptBytes);
    if (text.status != engine::ReadStatus::Ok) {
        result.error = name + " " + text.problem;
        return result;
    }
    result.script = engine::InputScript::Parse(text.text);
    if (result.script.error) {
        // The parser quotes what it could not read: a binary file would print itself.
        result.error = name + ": " + engine::Printable(*result.script.error);
        return result;
    }
    for (const auto& [frame, event] : result.script.events) {
        // A frame past this would never come, and one more (the release of a tap) would wrap to 0.
        if (frame >= LastReachableFrame) {
            result.error = name + ": frame " + std::to_string(frame) + " is beyond the last frame a run can reach";
            return result;
        }
    }
    return result;
}
