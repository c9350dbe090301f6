// Road Wreck: the command line, then a windowed or headless run of the game.

#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameRun.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseCommandLine(args);
    if (parsed.error) {
        std::fprintf(stderr, "roadwreck: %s\n", parsed.error->c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    return RunGame(parsed.options, argc > 0 ? argv[0] : nullptr);
}
