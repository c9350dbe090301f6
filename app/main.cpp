// Road Wreck: the command line, then a windowed or headless run of the game.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameRun.h"
#include "engine/core/LogText.h"

namespace {

// Standard output carries --help and the frame-time figures: a write that failed there
// (a full disk, a closed pipe) is a failed run, not a silent one.
int WithOutputChecked(int status) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "roadwreck: cannot write to standard output\n");
        return status == 0 ? 1 : status;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseCommandLine(args);
    if (parsed.error) {
        std::fprintf(stderr, "roadwreck: %s\n", engine::Printable(*parsed.error, 1000).c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return WithOutputChecked(0);
    }
    try {
        return WithOutputChecked(RunGame(parsed.options, argc > 0 ? argv[0] : nullptr));
    } catch (const std::exception& e) {
        // A last line of defence: whatever escaped is one line and a failed run, not an abort.
        std::fprintf(stderr, "roadwreck: %s\n", engine::Printable(e.what(), 1000).c_str());
        return 1;
    }
}
