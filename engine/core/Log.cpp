/*
 * Filters entries by level, formats each as one line and passes it to the sink, then to stderr.
 * The per-level functions all go through Write, which reads the process-wide settings changed by
 * the setters.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Object.h"

namespace engine {

namespace {
LogLevel minimumLevel = LogLevel::Info;
Log::Sink sink;
bool quiet = false;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}
}  // namespace

void Log::Debug(std::string_view m, const Object* c) { Write(LogLevel::Debug, m, c); }
void Log::Info(std::string_view m, const Object* c) { Write(LogLevel::Info, m, c); }
void Log::Warning(std::string_view m, const Object* c) { Write(LogLevel::Warning, m, c); }
void Log::Error(std::string_view m, const Object* c) { Write(LogLevel::Error, m, c); }

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    // Relies on LogLevel being declared in rising severity: with a minimum of Warning, Info
    // compares lower and is dropped before any text is built.
    if (level < minimumLevel) return;
    std::string line = std::string(LevelName(level)) + ": " + std::string(message);
    if (context) line += " (" + context->Name() + ")";
    if (sink) sink(level, line);
    // Quiet mode silences stderr alone; the sink has already had the line, without the newline.
    if (!quiet) std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::SetMinimumLevel(LogLevel level) { minimumLevel = level; }
void Log::SetSink(Sink s) { sink = std::move(s); }
void Log::SetQuiet(bool q) { quiet = q; }

}  // namespace engine
