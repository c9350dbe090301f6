#pragma once
// Which options go with --record and --replay: a replay takes its seed, frame time, bot,
// level stop, input and save from the file, so the options that would set them are refused.

#include <optional>
#include <string>

#include "CommandLine.h"

/// What is wrong with `options` around --record and --replay, or nothing.
std::optional<std::string> ReplayOptionsProblem(const Options& options);
