/*
 * Keeps one process-wide flag and logs the calls. Init sets the flag before running the callback,
 * so the callback already sees IsInitialized() as true.
 */
#include "engine/platform/Social.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
bool initialized = false;
}  // namespace

bool Social::IsInitialized() { return initialized; }

void Social::Init(std::function<void()> onInitialized) {
    initialized = true;
    Log::Info("social: initialised");
    if (onInitialized) onInitialized();
}

void Social::ActivateApp() { Log::Info("social: app activated"); }

}  // namespace engine
