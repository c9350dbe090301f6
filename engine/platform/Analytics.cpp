#include "engine/platform/Analytics.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// The state of one run: a new run has not initialised analytics and lost nothing.
struct State {
    bool initialized = false;
    bool writeFailed = false;      // an event could not be written since Init
    bool failureReported = false;  // the present run of failing writes was logged
};
State& Run() { return RunLocal<State>(); }

const char* StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    return "";
}

void WriteFailure(const std::filesystem::path& path, const std::string& reason) {
    Run().writeFailed = true;
    if (Run().failureReported) return;
    Run().failureReported = true;
    Log::Error("analytics: cannot append to '" + Printable(path.string()) + "': " + reason + "; events are dropped");
}

// Each line carries the frame and the real clock of the run, so a line can be matched with
// what the game did at that moment.
void Append(Json line) {
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        line["frame"] = runtime->GetTime().frameCount;
        line["time"] = runtime->GetTime().unscaledTime;
    }
    const std::filesystem::path path = Analytics::FilePath();
    if (path.empty()) {
        Log::Debug("analytics: no data folder, event dropped: " + line.dump());
        return;
    }
    // A run that does not own its data folder (the store said so) leaves it alone.
    if (!Prefs::CanSave()) return;
    std::string problem;
    bool replacedLink = false;
    // Never through a link: events are appended in the data folder or nowhere.
    const int fd = OpenOwnFile(path, true, problem, replacedLink);
    if (fd < 0) {
        WriteFailure(path, problem);
        return;
    }
    if (replacedLink)
        Log::Warning("analytics: '" + Printable(path.string()) + "' was a link; it is replaced by a file of the data folder");
    const bool written = WriteAll(fd, line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        WriteFailure(path, std::strerror(written ? errno : error));
        return;
    }
    Run().failureReported = false;
}

}  // namespace

void Analytics::Init() {
    Run().initialized = true;
    Run().writeFailed = false;
    Run().failureReported = false;
    Append(Json{{"event", "init"}});
}

bool Analytics::IsInitialized() { return Run().initialized; }

bool Analytics::WriteFailed() { return Run().writeFailed; }

void Analytics::ProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                 std::string_view progression02) {
    Append(Json{{"event", "progression"},
                {"status", StatusName(status)},
                {"progression01", std::string(progression01)},
                {"progression02", std::string(progression02)}});
}

std::filesystem::path Analytics::FilePath() {
    if (!Prefs::IsOpen()) return {};
    return Prefs::DataDir() / "analytics.jsonl";
}

}  // namespace engine
