/*
 * Guards access to one folder by comparing paths after links are followed. The constructor stores
 * the folder twice: `dir` as given, for error messages and returned paths, and `resolved`, the
 * base of the containment tests. Files lists and checks one subfolder through NotAFile, while
 * Inside and Contains decide whether a path stays within. Filesystem failures are turned into a
 * ContentError, a short text or a false result.
 */
#include "game/content/ContentFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "game/content/ContentError.h"

namespace fs = std::filesystem;

namespace {

// Whether `target` lies strictly inside `base` (both with links followed).
bool Below(const fs::path& base, const fs::path& target) {
    // With base /c, the target /c/levels/03.json gives "levels/03.json" and passes; /c itself
    // gives "." and /d gives "../d", so both fail. An empty target gives an empty path and fails
    // too.
    const fs::path inside = target.lexically_relative(base);
    return !inside.empty() && inside != "." && *inside.begin() != "..";
}

}  // namespace

ContentFolder::ContentFolder(fs::path dir) : dir(std::move(dir)) {
    std::error_code ec;
    const bool isFolder = fs::is_directory(this->dir, ec);
    if (ec || !isFolder)
        throw ContentError(this->dir.string(), "", "a content folder" + (ec ? " (" + ec.message() + ")" : std::string()));
    // canonical needs an existing path, so it follows the folder check.
    resolved = fs::canonical(this->dir, ec);
    if (ec) throw ContentError(this->dir.string(), "", "a content folder (" + ec.message() + ")");
}

bool ContentFolder::Contains(const fs::path& relative, const fs::path& sub) const {
    // Joining an absolute path with / would discard the left side, so these are refused before any
    // join.
    if (relative.is_absolute() || sub.is_absolute()) return false;
    std::error_code ec;
    const fs::path base = sub.empty() ? resolved : fs::weakly_canonical(resolved / sub, ec);
    if (ec) return false;
    // weakly_canonical resolves the part that exists and accepts a missing tail, so a file need
    // not exist to be judged.
    const fs::path target = fs::weakly_canonical(resolved / relative, ec);
    // Below the subfolder and below the folder: a subfolder that is itself a link to
    // elsewhere does not widen the folder.
    return !ec && Below(base, target) && Below(resolved, target);
}

fs::path ContentFolder::Inside(const fs::path& relative) const {
    const fs::path file = PathOf(relative);
    std::error_code ec;
    // An absolute path becomes an empty target, which Below refuses, so it ends in the same error
    // as a path that leads outside.
    const fs::path target = relative.is_absolute() ? fs::path() : fs::weakly_canonical(resolved / relative, ec);
    if (ec) throw ContentError(file.string(), "", "a readable file (" + ec.message() + ")");
    if (!Below(resolved, target))
        throw ContentError(file.string(), "", "a file inside the content folder " + dir.string());
    return file;
}

std::string ContentFolder::NotAFile(const fs::path& relative) const {
    const fs::path file = PathOf(relative);
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link gets past this test and is named
    // as a link below.
    const fs::file_status own = fs::symlink_status(file, ec);
    if (ec || own.type() == fs::file_type::not_found) return "no file";
    const fs::file_status target = fs::status(file, ec);
    if (ec == std::errc::too_many_symbolic_link_levels) return "a link loop";
    if (ec == std::errc::no_such_file_or_directory) return "a link to nothing";
    if (ec) return "unreadable (" + ec.message() + ")";
    switch (target.type()) {
        case fs::file_type::regular: break;
        case fs::file_type::not_found: return "a link to nothing";
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        case fs::file_type::socket: return "a socket";
        default: return "not a regular file";
    }
    // The file type says nothing about permission, so read access is asked for separately, without
    // opening the file.
    if (::access(file.c_str(), R_OK) != 0) return std::string("unreadable (") + std::strerror(errno) + ")";
    return "";
}

std::vector<fs::path> ContentFolder::Files(const fs::path& sub, const std::string& extension, bool required) const {
    const fs::path folder = PathOf(sub);
    const std::string expected = "a folder of content files *" + extension;
    // The texts of NotAFile serve as signals here and in the loop below; rewording "no file" or "a
    // folder" there changes what this method does.
    if (NotAFile(sub) == "no file") {
        if (!required) return {};
        throw ContentError(folder.string(), "", expected + " (there is none)");
    }
    std::error_code ec;
    const bool isFolder = fs::is_directory(folder, ec);
    if (ec || !isFolder) throw ContentError(folder.string(), "", expected + " (it is " + NotAFile(sub) + ")");
    // Every step of the walk takes an error code: an entry that cannot be read stops the
    // program with one line instead of an exception nobody catches.
    std::vector<fs::path> names;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) names.push_back(it->path().filename());
    if (ec) throw ContentError(folder.string(), "", expected + " (" + ec.message() + ")");
    // Sorted by name, so that the same folder gives the same files and the same first error.
    std::sort(names.begin(), names.end());
    std::vector<fs::path> files;
    for (const fs::path& name : names) {
        const fs::path relative = sub / name;
        const std::string problem = NotAFile(relative);
        const bool wanted = name.extension() == extension;
        // For ".json", notes.txt is skipped, while a subfolder named old goes on to the error
        // below.
        if (!wanted && problem != "a folder") continue;
        if (!problem.empty())
            throw ContentError(PathOf(relative).string(), "",
                               (wanted ? "a regular file that can be read" : "a content file *" + extension) + " (it is " + problem + ")");
        files.push_back(relative);
    }
    return files;
}
