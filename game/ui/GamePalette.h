#pragma once
// The colours of the game's screens, in one place so every panel looks of one piece.

#include "engine/core/Color.h"

namespace Norvex::UI::Palette {

/// Dark ink for text on light plates.
inline const engine::Color Ink = engine::ColorFromBytes(38, 42, 64);
/// White text and icons.
inline const engine::Color Paper = engine::ColorFromBytes(255, 255, 255);
/// Plates of panels and the header.
inline const engine::Color Plate = engine::ColorFromBytes(30, 36, 66, 200);
/// The pale rim round the heads-up plates, so they read against a dark sky too.
inline const engine::Color PlateRim = engine::ColorFromBytes(236, 240, 255, 150);
/// The main action colour (continue, restart).
inline const engine::Color Action = engine::ColorFromBytes(64, 200, 96);
/// The warning colour (the lose screen).
inline const engine::Color Alarm = engine::ColorFromBytes(232, 76, 61);
/// Round icon buttons (settings, restart).
inline const engine::Color Round = engine::ColorFromBytes(255, 166, 38);
/// The loading cover.
inline const engine::Color Cover = engine::ColorFromBytes(18, 20, 34);
/// The second colour of the loading cover's patterns.
inline const engine::Color CoverAccent = engine::ColorFromBytes(255, 166, 38);
/// The sky behind the clouds of the cloud cover.
inline const engine::Color Sky = engine::ColorFromBytes(110, 176, 236);
/// Coins and won stars.
inline const engine::Color Gold = engine::ColorFromBytes(255, 200, 46);
/// Dimmed backdrops behind end-of-level screens.
inline const engine::Color Dim = engine::ColorFromBytes(10, 12, 24, 170);

}  // namespace Norvex::UI::Palette
