#include "game/core/Extensions.h"

namespace {
// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t SecondsBeforeUnixEpoch = 62135596800;
}  // namespace

std::int64_t Extensions::InSeconds(std::chrono::system_clock::time_point dateTime) {
    const auto sinceEpoch = std::chrono::floor<std::chrono::seconds>(dateTime.time_since_epoch());
    return sinceEpoch.count() + SecondsBeforeUnixEpoch;
}
