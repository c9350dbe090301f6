#pragma once
// The content folder of a run. Every content file is read through it, and none may lead out
// of it: a name with "..", an absolute path or a symbolic link to elsewhere is refused. Every
// filesystem check takes an error code, so a link loop, an unsearchable folder or a path too
// long is a ContentError line, never an abort.

#include <filesystem>
#include <string>
#include <vector>

class ContentFolder {
public:
    /// The folder `dir`; one that is missing, not a folder or cannot be searched is a ContentError.
    explicit ContentFolder(std::filesystem::path dir);

    /// The folder as the program was given it.
    const std::filesystem::path& Dir() const { return dir; }
    /// `Dir() / relative`, the way errors name it.
    std::filesystem::path PathOf(const std::filesystem::path& relative) const { return dir / relative; }

    /// The file `relative` names, checked to stay inside the folder (links followed); a file
    /// that leads outside is a ContentError. Whether it exists is left to the read.
    std::filesystem::path Inside(const std::filesystem::path& relative) const;
    /// True when `relative` names a place inside the subfolder `sub` of this folder (and so
    /// inside this folder), links followed.
    bool Contains(const std::filesystem::path& relative, const std::filesystem::path& sub = {}) const;

    /// What stands at `relative` when it is no regular file a read can use, in a few words
    /// ("no file", "a folder", "a FIFO", "a device", "a link to nothing", "a link loop",
    /// "unreadable (Permission denied)"); empty for a readable regular file.
    std::string NotAFile(const std::filesystem::path& relative) const;

    /// The files named *`extension` in the subfolder `sub`, sorted by name, as paths inside this
    /// folder. A subfolder that is missing gives none, unless `required` (then a ContentError);
    /// one that cannot be listed, an entry of that name that is no readable regular file (a
    /// folder, a FIFO, a device, a dangling link, a link loop) and a folder among the files are
    /// each a ContentError naming it: nothing a content folder holds is passed over in silence.
    std::vector<std::filesystem::path> Files(const std::filesystem::path& sub, const std::string& extension,
                                             bool required = false) const;

private:
    std::filesystem::path dir;
    std::filesystem::path resolved;  // the folder with every link followed
};
