#pragma once
// A text script of input by frame number, for tests, CI runs and demos:
//
//   # frame  action    arguments            (positions: screen pixels from the BOTTOM-left, y up)
//   30       tap       360 140              down at frame 30, up at frame 31
//   60       down      360 300
//   61       move      420 300
//   90       up        420 300
//   120      key       F1                   press at 120, release at 121
//   130      keydown   Space
//   131      keyup     Space
//   140      text      hello
//   150      pad       Start                a gamepad button: press at 150, release at 151
//   160      paddown   South
//   170      padup     South
//   165      padaxis   LeftX -0.8           a stick or trigger moves to a value (-1..1, y up)
//   200      focus     off                  the window loses the focus ("on": regains it)
//
// y counts up from the bottom of the screen: a point read off an X mouse or a screenshot
// (counted down from the top) must be turned into height - y first.
// Blank lines and lines starting with '#' are skipped.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/InputEvent.h"

namespace engine {

class InputPump;

/// A parsed script: events with the frame they belong to, in file order.
struct InputScript {
    std::vector<std::pair<std::uint64_t, InputEvent>> events;
    std::optional<std::string> error;  // "line N: what is wrong", when the text is bad

    /// Parses script text.
    static InputScript Parse(std::string_view text);
    /// Reads and parses a file (a file that cannot be read is an error).
    static InputScript Load(const std::filesystem::path& file);
    /// Schedules every event on `pump`.
    void ScheduleOn(InputPump& pump) const;
};

}  // namespace engine
