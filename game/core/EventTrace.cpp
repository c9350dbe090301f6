#include "game/core/EventTrace.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "game/core/GameC.h"

namespace {

struct Output {
    int fd = -1;
    std::filesystem::path file;
    bool failed = false;  // a line was lost: reported once, and the run's exit status says so

    Output() = default;
    Output(Output&&) = default;
    Output& operator=(Output&&) = default;
    // A run that ends with its trace still open closes the file with it.
    ~Output() {
        if (fd >= 0) ::close(fd);
    }
};

// The trace of the current run: a new run has none open and has lost nothing.
Output& Trace() { return engine::RunLocal<Output>(); }

void Failure(const std::string& reason) {
    Output& out = Trace();
    if (out.failed) return;
    out.failed = true;
    engine::Log::Error("trace: cannot write '" + engine::Printable(out.file.string()) + "': " + reason +
                       "; the trace is incomplete");
}

}  // namespace

bool EventTrace::Open(const std::filesystem::path& file, std::string* problem) {
    Close();
    Output& out = Trace();
    out.fd = -1;
    out = Output{};
    out.file = file;
    std::string why;
    const int fd = engine::OpenForWriting(file, false, why);
    if (fd < 0) {
        // The caller says so, in its own one line.
        if (problem) *problem = why;
        out.failed = true;
        return false;
    }
    out.fd = fd;
    return true;
}

// Keeps `file` and `failed`, so Failed() can still be asked after the trace has ended.
void EventTrace::Close() {
    Output& out = Trace();
    if (out.fd < 0) return;
    // close reports what a delayed write could not do.
    if (::close(out.fd) != 0) Failure(std::strerror(errno));
    out.fd = -1;
}

bool EventTrace::IsOpen() { return Trace().fd >= 0; }

bool EventTrace::Failed() { return Trace().failed; }

void EventTrace::Start() {
    GameC* game = GameC::Instance();
    if (!game) return;
    // On the first frame, after GameC's Start and before its init step; the trace listens
    // until it is first disabled (Start does not run again).
    Listen(game->OnInitCompleted, &EventTrace::GameC_OnInitCompleted);
    Listen(game->OnShowFadeUI, &EventTrace::GameC_OnShowFadeUI);
    Listen(game->OnLevelStartLoading, &EventTrace::GameC_OnLevelStartLoading);
    Listen(game->OnLevelLoaded, &EventTrace::GameC_OnLevelLoaded);
    Listen(game->OnLevelEnd, &EventTrace::GameC_OnLevelEnd);
}

void EventTrace::GameC_OnInitCompleted() { Write("OnInitCompleted", std::nullopt, std::nullopt); }
void EventTrace::GameC_OnShowFadeUI() { Write("OnShowFadeUI", std::nullopt, std::nullopt); }
void EventTrace::GameC_OnLevelStartLoading(int level) { Write("OnLevelStartLoading", level, std::nullopt); }
void EventTrace::GameC_OnLevelLoaded(int sceneId) { Write("OnLevelLoaded", sceneId, std::nullopt); }
// The result travels as a bool, so it prints as true or false, not 1 or 0.
void EventTrace::GameC_OnLevelEnd(bool playerWin) { Write("OnLevelEnd", std::nullopt, playerWin); }

namespace {

// One line of the trace, with its argument when it has one; the first lost line is reported
// and the trace stops there.
void WriteLine(std::string_view event, const nlohmann::ordered_json* arg) {
    Output& out = Trace();
    if (out.fd < 0 || out.failed) return;
    // The ordered type keeps insertion order, so the fields appear in the file as they are
    // assigned here.
    nlohmann::ordered_json line;
    line["frame"] = engine::Time::FrameCount();
    // Milliseconds are as fine as a frame gets; the rounded value prints short.
    line["time"] = std::round(engine::Time::UnscaledTime() * 1000.0) / 1000.0;
    line["event"] = std::string(event);
    if (arg) line["arg"] = *arg;
    if (!engine::WriteAll(out.fd, line.dump() + "\n")) Failure(std::strerror(errno));
}

}  // namespace

// Tests whether a value is present, not what it is: level 0 gives "arg":0 and a lost level
// "arg":false. With neither, the null pointer leaves "arg" out.
void EventTrace::Write(std::string_view event, std::optional<long long> number, std::optional<bool> flag) {
    nlohmann::ordered_json arg;
    if (number) arg = *number;
    if (flag) arg = *flag;
    WriteLine(event, number || flag ? &arg : nullptr);
}

void EventTrace::Record(std::string_view event) { WriteLine(event, nullptr); }
// An int converts equally well to long long and double, so callers must pass a long long
// explicitly.
void EventTrace::Record(std::string_view event, long long arg) {
    const nlohmann::ordered_json value = arg;
    WriteLine(event, &value);
}
// NaN and infinity have no JSON form and are written as null.
void EventTrace::Record(std::string_view event, double arg) {
    // Three decimals: a launch power or a multiplier reads as it was meant (1.2, not 1.2000000476).
    const nlohmann::ordered_json value = std::round(arg * 1000.0) / 1000.0;
    WriteLine(event, &value);
}
void EventTrace::Record(std::string_view event, const std::string& arg) {
    const nlohmann::ordered_json value = arg;
    WriteLine(event, &value);
}
