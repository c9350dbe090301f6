/*
 * Reads and writes a window's position, size and full-screen flag as a small JSON file. Load
 * accepts the place only when all four numbers are present and in range.
 */
#include "engine/platform/WindowPlace.h"

#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/FileRead.h"
#include "engine/core/FileWrite.h"

namespace engine {

namespace {
// Far larger than any desktop, small enough that no sum of them overflows.
constexpr int Largest = 1 << 16;
}  // namespace

std::optional<WindowPlace> WindowPlace::Load(const std::filesystem::path& file) {
    const FileText text = ReadRegularFile(file, 4096);
    if (text.status != ReadStatus::Ok) return std::nullopt;
    // The last argument turns parse errors into a discarded value instead of an exception;
    // is_object then rejects it.
    const nlohmann::json doc = nlohmann::json::parse(text.text, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    // Checks the range before narrowing, so 5000000000 is refused rather than cut down to an int.
    // A number such as 720.0 is not an integer here and fails too.
    auto whole = [&](const char* key, int low, int& out) {
        const auto it = doc.find(key);
        if (it == doc.end() || !it->is_number_integer()) return false;
        const auto v = it->get<long long>();
        if (v < low || v > Largest) return false;
        out = static_cast<int>(v);
        return true;
    };
    WindowPlace place;
    if (!whole("x", -Largest, place.x) || !whole("y", -Largest, place.y) || !whole("width", 1, place.width) ||
        !whole("height", 1, place.height))
        return std::nullopt;
    // Optional: a missing or non-boolean flag means windowed.
    const auto full = doc.find("fullscreen");
    place.fullscreen = full != doc.end() && full->is_boolean() && full->get<bool>();
    return place;
}

bool WindowPlace::Save(const std::filesystem::path& file) const {
    const nlohmann::ordered_json doc = {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    // A failed write leaves the old file untouched, since only the rename replaces it.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::string problem;
    if (!WriteWholeFile(temporary, doc.dump() + "\n", problem)) return false;
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    return !ec;
}

}  // namespace engine
