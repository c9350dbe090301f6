#include "engine/platform/Haptics.h"

#include <array>

#include "engine/core/RunState.h"
#include "engine/platform/GameControllers.h"

namespace engine {

namespace {
struct Feel {
    float low;
    float high;
    std::uint32_t milliseconds;
};
// Rumble motor strengths and lengths that feel like the phone pulses they stand for.
constexpr std::array<Feel, 3> Feels = {{{0.20f, 0.35f, 40}, {0.55f, 0.60f, 70}, {0.0f, 0.25f, 20}}};

// The switch and the counts of one run: each run starts switched on, with nothing felt.
struct State {
    bool enabled = true;
    std::array<int, 3> played{};
    std::array<int, 3> suppressed{};
};
State& Run() { return RunLocal<State>(); }
}  // namespace

bool Haptics::Enabled() { return Run().enabled; }
void Haptics::SetEnabled(bool value) { Run().enabled = value; }
void Haptics::Light() { Play(HapticPulse::Light); }
void Haptics::Medium() { Play(HapticPulse::Medium); }
void Haptics::Selection() { Play(HapticPulse::Selection); }

void Haptics::Play(HapticPulse pulse) {
    const auto i = static_cast<std::size_t>(pulse);
    State& state = Run();
    if (!state.enabled) {
        ++state.suppressed[i];
        return;
    }
    ++state.played[i];
    controllers::Rumble(Feels[i].low, Feels[i].high, Feels[i].milliseconds);
}

int Haptics::PlayedCount(HapticPulse pulse) { return Run().played[static_cast<std::size_t>(pulse)]; }
int Haptics::SuppressedCount(HapticPulse pulse) { return Run().suppressed[static_cast<std::size_t>(pulse)]; }

}  // namespace engine
