#pragma once
// Where the window was and how large, kept in the data folder between runs (window.json):
// {"x":120,"y":80,"width":720,"height":1280,"fullscreen":false}. A file that is missing or
// cannot be read gives nothing, and the window opens in its default place.

#include <filesystem>
#include <optional>

namespace engine {

struct WindowPlace {
    int x = 0;  // top-left corner on the desktop, in window points
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    /// The place kept in `file`, or nothing when there is none that makes sense.
    static std::optional<WindowPlace> Load(const std::filesystem::path& file);
    /// Keeps the place in `file` (written whole through a temporary file); false when it cannot.
    bool Save(const std::filesystem::path& file) const;
};

}  // namespace engine
