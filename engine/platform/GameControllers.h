#pragma once
// Connected game controllers (SDL), kept open so that haptics can rumble them.

#include <cstdint>

namespace engine::controllers {

/// Opens the controller at SDL device index `deviceIndex` (a device was added).
void Open(int deviceIndex);
/// Closes the controller with SDL instance id `instanceId` (a device was removed); false when
/// it was not open.
bool Close(std::int32_t instanceId);
/// True when the controller with SDL instance id `instanceId` is open (its input counts).
bool IsOpen(std::int32_t instanceId);
/// Number of open controllers.
int OpenCount();
/// Closes every controller (before SDL shuts down).
void CloseAll();
/// Rumbles every open controller; returns how many took it.
int Rumble(float lowFrequency, float highFrequency, std::uint32_t milliseconds);

}  // namespace engine::controllers
