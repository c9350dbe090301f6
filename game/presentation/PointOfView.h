#pragma once
// The named views of the camera rig; the value is the index of its record in the rig.

#include <cstdint>

enum class PointOfView : std::int32_t { Follow = 0, Crash = 1, Finish = 2, Aim = 3, Start = 4, CrashFull = 5 };
