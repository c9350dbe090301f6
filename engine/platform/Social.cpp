#include "engine/platform/Social.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace engine {

namespace {
// A new run has not initialised the social layer.
struct State {
    bool initialized = false;
};
}  // namespace

bool Social::IsInitialized() { return RunLocal<State>().initialized; }

void Social::Init(std::function<void()> onInitialized) {
    RunLocal<State>().initialized = true;
    Log::Info("social: initialised");
    if (onInitialized) onInitialized();
}

void Social::ActivateApp() { Log::Info("social: app activated"); }

}  // namespace engine
