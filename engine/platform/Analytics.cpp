#include "engine/platform/Analytics.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

bool initialized = false;

const char* StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    return "";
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
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (!out) {
        Log::Error("analytics: cannot append to " + path.string());
        return;
    }
    out << line.dump() << '\n';
    out.flush();
}

}  // namespace

void Analytics::Init() {
    initialized = true;
    Append(Json{{"event", "init"}});
}

bool Analytics::IsInitialized() { return initialized; }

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
