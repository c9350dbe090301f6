#pragma once
// The social platform layer: initialisation and app activation reports. There is no network
// here, so both are engine log lines.

#include <functional>

namespace engine {

class Social {
public:
    /// True once Init has completed.
    static bool IsInitialized();
    /// Initialises the platform; `onInitialized` runs when that is complete (here: at once).
    static void Init(std::function<void()> onInitialized);
    /// Reports that the app was activated.
    static void ActivateApp();
};

}  // namespace engine
