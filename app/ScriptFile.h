#pragma once
// The --input-script file, read and checked before the run starts, so that every problem
// with it is a usage error instead of a surprise in the middle of a run.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/InputScript.h"

/// A script ready to schedule, or one line saying what is wrong with the file.
struct ScriptFile {
    engine::InputScript script;
    std::optional<std::string> error;
};

/// Reads `file`: a regular file of at most 16 MiB whose lines all parse and whose frame
/// numbers a run can reach (a run counts its frames in a signed 64-bit number).
ScriptFile LoadScriptFile(const std::filesystem::path& file);
