#pragma once
// When the driver is handed the frame's draws. A software rasteriser sorts a whole batch of
// draws into screen tiles before its threads shade any pixel of it, and while the batch is being
// sorted they wait: handed the frame in parts, they shade one part while the next is sorted, and
// the frame ends sooner. A GPU that keeps the frame in on-chip tiles would instead store and
// reload every tile at each part, so it gets the frame whole. The picture is the same either way.

#include <string_view>

namespace engine {

class SubmitPacing {
public:
    /// Draws per part on a driver whose name (GL_RENDERER) is `renderer`: a part of a few dozen
    /// draws for a software rasteriser that bins, 0 (the frame whole) for anything else.
    static int IntervalFor(std::string_view renderer);

    /// Parts of `draws` draws (0 or less: the frame whole).
    void SetInterval(int draws);
    int Interval() const { return interval; }

    /// Counts a draw; true when the part it ends should be handed to the driver now.
    bool Drew();

private:
    int interval = 0;
    int sincePart = 0;
};

}  // namespace engine
