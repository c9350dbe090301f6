/*
 * Finds the first option that cannot go with --record or --replay and returns a line naming it, or
 * nothing when the set is usable. The recording checks come first, so they answer even when
 * --replay is given too.
 */
#include "ReplayOptions.h"

std::optional<std::string> ReplayOptionsProblem(const Options& o) {
    if (!o.record.empty() && o.demo) return "--record records the game, not --demo";
    // These set the game's state or its end outside the input, and a replay file does not carry them yet.
    if (!o.record.empty() && o.botUpgrades) return "--record cannot keep --bot-upgrades in a replay file yet";
    if (!o.record.empty() && o.levelsPlayed > 0) return "--record cannot keep --levels-played in a replay file yet";
    if (o.replay.empty()) return std::nullopt;
    // An option counts as given when its value differs from a default Options. A --seed equal to
    // the default therefore passes, which changes nothing, since ReplaySession::Prepare overwrites
    // the seed.
    const Options defaults;
    const std::pair<bool, const char*> setByTheFile[] = {
        {!o.record.empty(), "--record"},
        {o.demo, "--demo"},
        {o.seed != defaults.seed, "--seed"},
        {o.frameTime != defaults.frameTime, "--frame-time"},
        {o.autoplay, "--autoplay"},
        {o.levels != defaults.levels, "--levels"},
        {o.levelsPlayed != defaults.levelsPlayed, "--levels-played"},
        {o.botUpgrades.has_value(), "--bot-upgrades"},
        {!o.inputScript.empty(), "--input-script"},
        {!o.dataDir.empty(), "--data-dir"},
    };
    // When several are given, the table's order decides which one is named.
    for (const auto& [given, name] : setByTheFile)
        if (given) return std::string("--replay takes the run's settings, input and save from its file; it cannot be used with ") + name;
    return std::nullopt;
}
