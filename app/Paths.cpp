#include "Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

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
    }
#ifdef ROADWRECK_SOURCE_DIR
    candidates.push_back(fs::path(ROADWRECK_SOURCE_DIR) / "content");
#endif
    for (const auto& c : candidates)
        if (fs::is_directory(c / "levels", ec)) return c;
    return std::nullopt;
}
