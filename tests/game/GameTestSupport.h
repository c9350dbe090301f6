#pragma once
// Shared pieces of the game tests: a fixture with its own runtime (a new run: everything the
// run keeps starts afresh) and a preference store of its own in a temporary folder (engine log
// lines captured), and small file helpers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameC.h"
#include "game/services/AnalyticsHelper.h"

namespace gametest {

/// A fresh runtime and an empty preference store per test; engine log lines are captured.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { logLines.push_back(line); });
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '-';
        dataDir = std::filesystem::temp_directory_path() / ("roadwreck-game-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dataDir);
        engine::Prefs::Open(dataDir);
    }
    void TearDown() override {
        rt.Shutdown();
        std::filesystem::remove_all(dataDir);
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
    }
    /// Runs `count` frames of `dt` real seconds.
    void Frames(int count, double dt = 1.0 / 60) {
        for (int i = 0; i < count; ++i) rt.Frame(dt);
    }

    engine::Runtime rt;
    std::filesystem::path dataDir;
    std::vector<std::string> logLines;
};

/// Every line of a text file.
inline std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Every line of a JSON-lines file, parsed.
inline std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    for (const std::string& line : ReadLines(file)) out.push_back(nlohmann::json::parse(line));
    return out;
}

/// The first renderer of an object named `name` in the loaded scenes (hidden ones too), or nullptr.
inline engine::MeshRenderer* RendererNamed(const std::string& name) {
    for (engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>(true))
        if (renderer->GetGameObject().Name() == name) return renderer;
    return nullptr;
}

/// Writes `text` to `file`, creating its folder.
inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// The save document of a new player, as the game must write it.
inline const std::string DefaultDocument =
    R"({"Game":{"Level":{"Value":1},"Coins":{"Value":0},"Upgrades":{"Mass":{"Level":{"Value":0},"Cost":{"Value":100}},)"
    R"("Power":{"Level":{"Value":0},"Cost":{"Value":100}},"Size":{"Level":{"Value":0},"Cost":{"Value":100}}}},)"
    R"("Settings":{"SoundEnabled":{"Value":true},"VibrationEnabled":{"Value":true}}})";

}  // namespace gametest
