#pragma once
// What a run adds to the game on request: the bot player (--autoplay), the record of the
// levels played with the stop after N won levels (--levels, --summary), and the summary file
// written at exit.

#include <filesystem>
#include <vector>

#include "CommandLine.h"
#include "StartupFigures.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppShell.h"

/// Adds the bot and the run record to the main scene (scene 0 of `scenes`) as `options` ask.
void AddRunExtras(std::vector<engine::SceneEntry>& scenes, const Options& options);

/// Writes the run summary to `file`: one entry per level played and the run's frame cost
/// figures (median, 99th percentile over median, worst, the costliest frames with their level
/// and events from the run's `trace` file when there is one, physics share) and the start-up
/// figures. Call before the runtime shuts down. False, with one line on stderr, when the file
/// cannot be written.
bool WriteRunSummary(const std::filesystem::path& file, const std::filesystem::path& trace, const engine::AppShell& shell,
                     engine::Runtime& runtime, const StartupFigures& startup);
