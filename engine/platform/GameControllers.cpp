/*
 * Keeps the handles of the open controllers in one list shared by these functions. Opening goes by
 * SDL device index, while closing and lookup go by instance id, which stays with a controller
 * while it is connected. The list has no lock.
 */
#include "engine/platform/GameControllers.h"

#include <algorithm>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace engine::controllers {

namespace {
std::vector<SDL_GameController*>& OpenControllers() {
    static std::vector<SDL_GameController*> list;
    return list;
}

// SDL takes 16-bit strengths: 0.35 becomes 22937 and 1.0 becomes 65535. The clamp matters because
// converting a float outside the target's range is undefined.
Uint16 Strength(float fraction) { return static_cast<Uint16>(std::clamp(fraction, 0.0f, 1.0f) * 65535.0f); }
}  // namespace

void Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    auto& list = OpenControllers();
    // SDL returns the same pointer for a device that is already open, so the search keeps each
    // handle in the list once.
    if (std::find(list.begin(), list.end(), c) == list.end()) {
        list.push_back(c);
        const char* name = SDL_GameControllerName(c);
        Log::Info(std::string("game controller connected: ") + (name ? name : "unnamed"));
    }
}

bool Close(std::int32_t instanceId) {
    auto& list = OpenControllers();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == instanceId) {
            SDL_GameControllerClose(*it);
            // Erasing invalidates the iterator, so the loop must be left here.
            list.erase(it);
            Log::Info("game controller disconnected");
            return true;
        }
    }
    return false;
}

bool IsOpen(std::int32_t instanceId) {
    for (SDL_GameController* c : OpenControllers())
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instanceId) return true;
    return false;
}

int OpenCount() { return static_cast<int>(OpenControllers().size()); }

void CloseAll() {
    for (SDL_GameController* c : OpenControllers()) SDL_GameControllerClose(c);
    // Emptied so that no closed handle can be rumbled or looked up later.
    OpenControllers().clear();
}

// SDL returns 0 when a controller accepts the rumble; one without rumble support is skipped in the
// count.
int Rumble(float lowFrequency, float highFrequency, std::uint32_t milliseconds) {
    int count = 0;
    for (SDL_GameController* c : OpenControllers())
        if (SDL_GameControllerRumble(c, Strength(lowFrequency), Strength(highFrequency), milliseconds) == 0) ++count;
    return count;
}

}  // namespace engine::controllers
