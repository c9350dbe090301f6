/*
 * Keeps a bounded list of console entries for the run: AddEntry stamps each with the time and can
 * echo it to stderr, and Entries hands out the live list, not a copy.
 */
#include "engine/core/LogConsole.h"

#include <cstdio>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
// The entries of the run; the echo is the program's choice and holds for every run.
struct Entries {
    std::vector<LogConsoleEntry> list;
};
std::vector<LogConsoleEntry>& Store() { return RunLocal<Entries>().list; }
bool echo = false;

const char* ColorName(LogColor c) {
    switch (c) {
        case LogColor::White: return "white";
        case LogColor::Green: return "green";
        case LogColor::Yellow: return "yellow";
        case LogColor::Red: return "red";
        case LogColor::Blue: return "blue";
    }
    return "";
}
}  // namespace

void LogConsole::AddEntry(std::string_view key, std::string_view value, std::string_view category, LogColor color) {
    auto& entries = Store();
    // Room is made before the push, so the list never passes 1000: with 1000 held, entry 0 goes
    // and the others move down one index.
    if (entries.size() >= Capacity) entries.erase(entries.begin());
    // Without a current runtime the entry is still kept, with time 0.0.
    Runtime* rt = Runtime::CurrentOrNull();
    entries.push_back({std::string(key), std::string(value), std::string(category), color,
                       rt ? rt->GetTime().unscaledTime : 0.0});
    // The views are copied because %s needs a terminating zero, which a string_view does not
    // promise.
    if (echo)
        std::fprintf(stderr, "console [%s] %s: %s (%s)\n", std::string(category).c_str(), std::string(key).c_str(),
                     std::string(value).c_str(), ColorName(color));
}

const std::vector<LogConsoleEntry>& LogConsole::Entries() { return Store(); }
void LogConsole::Clear() { Store().clear(); }
void LogConsole::SetEcho(bool e) { echo = e; }

}  // namespace engine
