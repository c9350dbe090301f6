/*
 * Works out the folders the program uses from the environment, the place of the executable and the
 * build's source folder. Lookups pass an error_code, so a missing or unreadable path leads to the
 * next candidate or an empty result. ContentDirProblem instead gives the reason, for a folder the
 * user named.
 */
#include "Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/LogText.h"

namespace fs = std::filesystem;

fs::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "roadwreck";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/roadwreck";
    return fs::path("roadwreck-data");
}

std::optional<fs::path> FindContentDir(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    std::vector<fs::path> candidates;
    if (!exe.empty()) {
        candidates.push_back(exe.parent_path() / "content");
        candidates.push_back(exe.parent_path().parent_path() / "content");
        candidates.push_back(exe.parent_path().parent_path() / "share/roadwreck/content");
    }
#ifdef ROADWRECK_SOURCE_DIR
    candidates.push_back(fs::path(ROADWRECK_SOURCE_DIR) / "content");
#endif
    // The first match wins, and a `content` folder counts only if it holds `levels`.
    for (const auto& c : candidates)
        if (fs::is_directory(c / "levels", ec)) return c;
    return std::nullopt;
}

std::optional<fs::path> FindFontDir(const fs::path& contentDir) {
    std::error_code ec;
    fs::path content = fs::absolute(contentDir, ec).lexically_normal();
    if (ec) return std::nullopt;
    // A trailing slash leaves an empty last part: "/a/content/" must become "/a/content" first, or
    // the fonts would be sought inside the content folder.
    if (content.filename().empty()) content = content.parent_path();
    const fs::path fonts = content.parent_path() / "fonts";
    if (!fs::is_directory(fonts, ec)) return std::nullopt;
    return fonts;
}

std::optional<std::string> ContentDirProblem(const fs::path& dir) {
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    const std::string name = "'" + engine::Printable(dir.string()) + "'";
    // A missing path is left to the next check, which words it as "not a folder".
    if (ec && ec != std::errc::no_such_file_or_directory) return name + " cannot be used: " + ec.message();
    if (!fs::is_directory(status)) return name + " is not a folder";
    return std::nullopt;
}
