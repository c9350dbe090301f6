/*
 * Attaches a virtual joystick to SDL and sets its buttons and axes from engine values. SDL then
 * reports the changes as controller events, which SdlInput translates back, so the mappings here
 * must mirror the ones there. An open handle marks the pad as plugged in; without one, the other
 * methods do nothing.
 */
#include "engine/platform/VirtualPad.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The inverse of PadButtonFromSdl; -1 for None and Count, which Set ignores.
int SdlButton(PadButton b) {
    switch (b) {
        case PadButton::South: return SDL_CONTROLLER_BUTTON_A;
        case PadButton::East: return SDL_CONTROLLER_BUTTON_B;
        case PadButton::West: return SDL_CONTROLLER_BUTTON_X;
        case PadButton::North: return SDL_CONTROLLER_BUTTON_Y;
        case PadButton::Back: return SDL_CONTROLLER_BUTTON_BACK;
        case PadButton::Guide: return SDL_CONTROLLER_BUTTON_GUIDE;
        case PadButton::Start: return SDL_CONTROLLER_BUTTON_START;
        case PadButton::LeftStick: return SDL_CONTROLLER_BUTTON_LEFTSTICK;
        case PadButton::RightStick: return SDL_CONTROLLER_BUTTON_RIGHTSTICK;
        case PadButton::LeftShoulder: return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
        case PadButton::RightShoulder: return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
        case PadButton::DPadUp: return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case PadButton::DPadDown: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case PadButton::DPadLeft: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case PadButton::DPadRight: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        default: return -1;
    }
}
}  // namespace

VirtualPad::VirtualPad() {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    // SDL numbers buttons from 0 and DPAD_RIGHT is 14, so this declares 15 buttons.
    desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    desc.name = "Virtual pad";
    index = SDL_JoystickAttachVirtualEx(&desc);
    if (index >= 0) joystick = SDL_JoystickOpen(index);
    if (!joystick) Log::Warning(std::string("cannot plug in a virtual pad: ") + SDL_GetError());
}

VirtualPad::~VirtualPad() { Detach(); }

void VirtualPad::Detach() {
    if (joystick) {
        // The id has to be read while the handle is still open.
        const SDL_JoystickID id = SDL_JoystickInstanceID(static_cast<SDL_Joystick*>(joystick));
        SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick));
        // The device index may have moved since it was plugged in; the instance id has not.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    // Clearing the handle makes a second call harmless, such as the destructor's after an explicit
    // Detach.
    joystick = nullptr;
    index = -1;
}

void VirtualPad::Set(PadButton button, bool pressed) {
    const int b = SdlButton(button);
    if (joystick && b >= 0) SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(joystick), b, pressed ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::Move(PadAxis axis, float value) {
    if (!joystick || axis == PadAxis::Count) return;
    // SDL's stick y grows downwards, and PadAxisValueFromSdl flips it back. LeftY at 0.5 becomes
    // -0.5, is sent as -16384 and reads as about 0.5 again.
    const bool vertical = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    const float v = std::clamp(vertical ? -value : value, -1.0f, 1.0f);
    // The cast relies on PadAxis listing its axes in the same order as SDL's controller axes.
    SDL_JoystickSetVirtualAxis(static_cast<SDL_Joystick*>(joystick), static_cast<int>(axis), static_cast<Sint16>(std::lround(v * 32767.0f)));
}

}  // namespace engine
