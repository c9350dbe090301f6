#pragma once
// The program's icon for desktop menus and launchers: the wheel rolling down the road, painted
// with the game's own icon painter at any size (the build writes it at the usual theme sizes).

#include "engine/render/Image.h"

namespace Norvex::UI {

/// The icon, `size` x `size` pixels with a transparent surround.
engine::Image PaintAppIcon(int size);

}  // namespace Norvex::UI
