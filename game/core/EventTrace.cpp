#include "game/core/EventTrace.h"

#include <cmath>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameC.h"

namespace {
std::unique_ptr<std::ofstream>& Output() {
    static std::unique_ptr<std::ofstream> output;
    return output;
}
}  // namespace

bool EventTrace::Open(const std::filesystem::path& file) {
    auto output = std::make_unique<std::ofstream>(file, std::ios::trunc | std::ios::binary);
    if (!*output) {
        engine::Log::Error("trace: cannot write " + file.string());
        return false;
    }
    Output() = std::move(output);
    return true;
}

void EventTrace::Close() { Output().reset(); }

bool EventTrace::IsOpen() { return Output() != nullptr; }

void EventTrace::Start() {
    GameC* game = GameC::Instance();
    if (!game) return;
    game->OnInitCompleted.Subscribe(this, &EventTrace::GameC_OnInitCompleted);
    game->OnShowFadeUI.Subscribe(this, &EventTrace::GameC_OnShowFadeUI);
    game->OnLevelStartLoading.Subscribe(this, &EventTrace::GameC_OnLevelStartLoading);
    game->OnLevelLoaded.Subscribe(this, &EventTrace::GameC_OnLevelLoaded);
    game->OnLevelEnd.Subscribe(this, &EventTrace::GameC_OnLevelEnd);
    subscribed = true;
}

void EventTrace::OnDisable() {
    GameC* game = GameC::Instance();
    if (!subscribed || !game) return;
    game->OnInitCompleted.Unsubscribe(this, &EventTrace::GameC_OnInitCompleted);
    game->OnShowFadeUI.Unsubscribe(this, &EventTrace::GameC_OnShowFadeUI);
    game->OnLevelStartLoading.Unsubscribe(this, &EventTrace::GameC_OnLevelStartLoading);
    game->OnLevelLoaded.Unsubscribe(this, &EventTrace::GameC_OnLevelLoaded);
    game->OnLevelEnd.Unsubscribe(this, &EventTrace::GameC_OnLevelEnd);
    subscribed = false;
}

void EventTrace::GameC_OnInitCompleted() { Write("OnInitCompleted", std::nullopt, std::nullopt); }
void EventTrace::GameC_OnShowFadeUI() { Write("OnShowFadeUI", std::nullopt, std::nullopt); }
void EventTrace::GameC_OnLevelStartLoading(int level) { Write("OnLevelStartLoading", level, std::nullopt); }
void EventTrace::GameC_OnLevelLoaded(int sceneId) { Write("OnLevelLoaded", sceneId, std::nullopt); }
void EventTrace::GameC_OnLevelEnd(bool playerWin) { Write("OnLevelEnd", std::nullopt, playerWin); }

void EventTrace::Write(std::string_view event, std::optional<long long> number, std::optional<bool> flag) {
    std::ofstream* out = Output().get();
    if (!out) return;
    nlohmann::ordered_json line;
    line["frame"] = engine::Time::FrameCount();
    // Milliseconds are as fine as a frame gets; the rounded value prints short.
    line["time"] = std::round(engine::Time::UnscaledTime() * 1000.0) / 1000.0;
    line["event"] = std::string(event);
    if (number) line["arg"] = *number;
    if (flag) line["arg"] = *flag;
    *out << line.dump() << '\n';
    out->flush();
}

namespace {

// One line of a play event, with its argument when it has one.
void WriteLine(std::string_view event, const nlohmann::ordered_json* arg) {
    std::ofstream* out = Output().get();
    if (!out) return;
    nlohmann::ordered_json line;
    line["frame"] = engine::Time::FrameCount();
    line["time"] = std::round(engine::Time::UnscaledTime() * 1000.0) / 1000.0;
    line["event"] = std::string(event);
    if (arg) line["arg"] = *arg;
    *out << line.dump() << '\n';
    out->flush();
}

}  // namespace

void EventTrace::Record(std::string_view event) { WriteLine(event, nullptr); }
void EventTrace::Record(std::string_view event, long long arg) {
    const nlohmann::ordered_json value = arg;
    WriteLine(event, &value);
}
void EventTrace::Record(std::string_view event, double arg) {
    // Three decimals: a launch power or a multiplier reads as it was meant (1.2, not 1.2000000476).
    const nlohmann::ordered_json value = std::round(arg * 1000.0) / 1000.0;
    WriteLine(event, &value);
}
void EventTrace::Record(std::string_view event, const std::string& arg) {
    const nlohmann::ordered_json value = arg;
    WriteLine(event, &value);
}
