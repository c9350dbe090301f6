#pragma once
// Engine log: one line per entry on stderr, with a level and an optional context object.
// Tests can capture lines with a sink.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    static void Debug(std::string_view message, const Object* context = nullptr);
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    /// Lowest level written to stderr (Info by default; Debug with --verbose).
    static void SetMinimumLevel(LogLevel level);
    /// Receives every entry (after the level filter); pass nullptr to remove.
    using Sink = std::function<void(LogLevel, const std::string& line)>;
    static void SetSink(Sink sink);
    /// Writes nothing to stderr while set (tests keep their output clean).
    static void SetQuiet(bool quiet);
};

}  // namespace engine
