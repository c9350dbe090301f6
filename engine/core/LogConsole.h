#pragma once
// The in-game log console's entries (key, value, category, colour), kept in memory. The
// on-screen panel reads them; with --verbose each entry is echoed to stderr as it comes.
// The entries belong to the run: a new run starts with none.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogColor { White, Green, Yellow, Red, Blue };

struct LogConsoleEntry {
    std::string key;
    std::string value;
    std::string category;
    LogColor color = LogColor::White;
    double time = 0.0;  // unscaled seconds since start
};

class LogConsole {
public:
    static void AddEntry(std::string_view key, std::string_view value, std::string_view category,
                         LogColor color = LogColor::White);
    static const std::vector<LogConsoleEntry>& Entries();
    static void Clear();
    /// Echo every new entry to stderr.
    static void SetEcho(bool echo);
    /// Entries kept at most (the oldest go first).
    static constexpr std::size_t Capacity = 1000;
};

}  // namespace engine
