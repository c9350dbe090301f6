#pragma once
// A game controller made in software (SDL's virtual joystick), plugged in while the object
// lives: tests and demos drive the pad path of a run exactly as a real pad does, headless.
// Needs an open app shell (SDL's controller layer running); its input arrives through the
// shell's device events like any pad's.

#include "engine/platform/Pad.h"

namespace engine {

class VirtualPad {
public:
    /// Plugs a pad in (check Attached()).
    VirtualPad();
    /// Unplugs it.
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    /// True when the pad is plugged in.
    bool Attached() const { return joystick != nullptr; }
    /// Presses or releases a button.
    void Set(PadButton button, bool pressed);
    /// Moves an axis to `value` (-1..1 for sticks, y up; 0..1 for triggers).
    void Move(PadAxis axis, float value);
    /// Unplugs the pad now (hot-unplugging; the destructor then does nothing).
    void Detach();

private:
    int index = -1;
    void* joystick = nullptr;  // our own handle on it, so buttons can be set before the shell opens it
};

}  // namespace engine
