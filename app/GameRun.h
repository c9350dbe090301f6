#pragma once
// One run of the game: set-up of the platform services, the frame loop, and tear-down.

#include "CommandLine.h"

/// Runs the game as the options say; returns the process exit status.
int RunGame(const Options& options, const char* argv0);
