#pragma once
// Haptic pulses: light, medium and selection. One global switch decides whether a pulse
// plays; a played pulse rumbles every connected game controller and is counted, so tests
// can read what the player would have felt. Switch and counts belong to the run: each run
// starts switched on with nothing counted.

namespace engine {

/// The kinds of pulse.
enum class HapticPulse { Light, Medium, Selection };

class Haptics {
public:
    /// True when pulses play (the default).
    static bool Enabled();
    /// Turns every pulse on or off.
    static void SetEnabled(bool enabled);

    /// A light tap.
    static void Light();
    /// A firmer knock.
    static void Medium();
    /// The faint tick of picking something.
    static void Selection();
    /// Plays `pulse` when enabled.
    static void Play(HapticPulse pulse);

    /// Pulses of `pulse` kind played in this run.
    static int PlayedCount(HapticPulse pulse);
    /// Pulses of `pulse` kind asked for while switched off.
    static int SuppressedCount(HapticPulse pulse);
};

}  // namespace engine
