#include "engine/render/SubmitPacing.h"

namespace engine {

namespace {
// Short enough that the rasteriser's threads start early; long enough that the cost of each
// part (every tile is visited once per part) stays small next to what it draws.
constexpr int SoftwareInterval = 40;
}  // namespace

int SubmitPacing::IntervalFor(std::string_view renderer) {
    return renderer.find("llvmpipe") != std::string_view::npos ? SoftwareInterval : 0;
}

void SubmitPacing::SetInterval(int draws) {
    interval = draws > 0 ? draws : 0;
    sincePart = 0;
}

bool SubmitPacing::Drew() {
    if (interval == 0 || ++sincePart < interval) return false;
    sincePart = 0;
    return true;
}

}  // namespace engine
