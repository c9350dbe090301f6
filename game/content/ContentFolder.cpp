/*
 * Keeps content paths within one folder. The constructor resolves the folder once with links
 * followed, and Inside and Contains resolve a relative name against that result and compare the
 * two. Inside throws on failure and returns the path in the form the program was given, while
 * Contains only answers yes or no.
 */
#include "game/content/ContentFolder.h"

#include <system_error>

#include "game/content/ContentError.h"

namespace fs = std::filesystem;

namespace {

// Whether `target` lies strictly inside `base` (both with links followed).
bool Below(const fs::path& base, const fs::path& target) {
    // Compares whole path elements, not characters: from /a/content, /a/content2/x gives
    // "../content2/x" and is outside, while /a/content/cars/x gives "cars/x". The folder itself
    // gives ".".
    const fs::path inside = target.lexically_relative(base);
    return !inside.empty() && inside != "." && *inside.begin() != "..";
}

}  // namespace

ContentFolder::ContentFolder(fs::path dir) : dir(std::move(dir)) {
    std::error_code ec;
    // The parameter of the same name has been moved from, so the body has to use the member.
    const bool isFolder = fs::is_directory(this->dir, ec);
    if (ec || !isFolder)
        throw ContentError(this->dir.string(), "", "a content folder" + (ec ? " (" + ec.message() + ")" : std::string()));
    resolved = fs::canonical(this->dir, ec);
    if (ec) throw ContentError(this->dir.string(), "", "a content folder (" + ec.message() + ")");
}

bool ContentFolder::Contains(const fs::path& relative, const fs::path& sub) const {
    if (relative.is_absolute() || sub.is_absolute()) return false;
    std::error_code ec;
    // weakly_canonical also accepts a name that does not exist, so a missing file is no error
    // here.
    const fs::path base = sub.empty() ? resolved : fs::weakly_canonical(resolved / sub, ec);
    if (ec) return false;
    const fs::path target = fs::weakly_canonical(resolved / relative, ec);
    // Below the subfolder and below the folder: a subfolder that is itself a link to
    // elsewhere does not widen the folder.
    return !ec && Below(base, target) && Below(resolved, target);
}

fs::path ContentFolder::Inside(const fs::path& relative) const {
    const fs::path file = PathOf(relative);
    std::error_code ec;
    // An absolute name gets an empty target, which Below refuses, so it ends in the same error as
    // "..".
    const fs::path target = relative.is_absolute() ? fs::path() : fs::weakly_canonical(resolved / relative, ec);
    if (ec) throw ContentError(file.string(), "", "a readable file (" + ec.message() + ")");
    if (!Below(resolved, target))
        throw ContentError(file.string(), "", "a file inside the content folder " + dir.string());
    return file;
}
