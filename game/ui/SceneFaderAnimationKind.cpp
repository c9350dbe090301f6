/*
 * Converts between animation kinds and their names, with the switch as the only name table: the
 * reverse lookup tries the name of each listed kind. A new kind therefore needs both a case here
 * and an entry in AllSceneFaderAnimationKinds.
 */
#include "game/ui/SceneFaderAnimationKind.h"

const char* SceneFaderAnimationName(SceneFaderAnimationKind kind) {
    switch (kind) {
        case SceneFaderAnimationKind::BlackScreen: return "FaderBlackScreenAnimation";
        case SceneFaderAnimationKind::Clouds: return "FaderCloudAnimation";
        case SceneFaderAnimationKind::UpToDown: return "FaderUpToDownAnimation";
        case SceneFaderAnimationKind::Wave: return "FaderWaveAnimation";
        case SceneFaderAnimationKind::RandomSquares: return "FaderRandomSquareAnimation";
        case SceneFaderAnimationKind::WaveSquares: return "FaderWaveSquareAnimation";
    }
    // Reached only by a value outside the listed kinds, such as a cast integer.
    return "FaderBlackScreenAnimation";
}

std::optional<SceneFaderAnimationKind> SceneFaderAnimationFromName(std::string_view name) {
    for (SceneFaderAnimationKind kind : AllSceneFaderAnimationKinds)
        if (name == SceneFaderAnimationName(kind)) return kind;
    // The match is exact and case-sensitive; an unknown name gives no kind, not the black screen.
    return std::nullopt;
}
