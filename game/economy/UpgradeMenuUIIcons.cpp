/*
 * Paints the upgrade icons from simple shapes and caches one sprite per upgrade type. UpgradeIcon
 * picks the slot by the type's number and calls the matching Paint function only while that slot
 * is empty. The shape coordinates centre on 50, independently of the pixel size in IconSize.
 */
#include "game/economy/UpgradeMenuUIIcons.h"

#include <array>

#include "game/ui/SpritePainter.h"

namespace {

using Norvex::UI::SpritePainter;
constexpr int IconSize = 128;
const engine::Color White = engine::Colors::White;

std::shared_ptr<engine::Sprite> PaintMass() {
    SpritePainter painter(IconSize, IconSize);
    // The handle, then the round bell under it with a flat foot.
    painter.Fill(SpritePainter::Ring({50, 34}, 19, 8), White);
    // The circle reaches down to y 92 and the subtracted box, 6 to either side of 96, begins at
    // 90, so the lowest 2 units are cut off flat.
    painter.Fill(SpritePainter::Subtract(SpritePainter::Circle({50, 62}, 30), SpritePainter::RoundedBox({50, 96}, {40, 6}, 0)),
                 White);
    painter.Erase(SpritePainter::RoundedBox({50, 62}, {12, 4}, 2));
    return painter.ToSprite();
}

std::shared_ptr<engine::Sprite> PaintPower() {
    SpritePainter painter(IconSize, IconSize);
    painter.Fill(SpritePainter::Polygon({{58, 6}, {20, 56}, {46, 56}, {38, 94}, {80, 40}, {53, 40}}), White);
    return painter.ToSprite();
}

std::shared_ptr<engine::Sprite> PaintSize() {
    SpritePainter painter(IconSize, IconSize);
    // A tyre with its hub, and an arrow out of each corner.
    painter.Fill(SpritePainter::Ring({50, 50}, 22, 9), White);
    painter.Fill(SpritePainter::Circle({50, 50}, 6), White);
    const std::array<glm::vec2, 4> corners{glm::vec2{1, 1}, glm::vec2{-1, 1}, glm::vec2{1, -1}, glm::vec2{-1, -1}};
    for (glm::vec2 d : corners) {
        // The offsets apply to each axis separately: for the corner (1, 1) the tip is (92, 92) and
        // the shaft runs from (79, 79) to (88, 88), ending inside the head.
        const glm::vec2 tip = glm::vec2(50, 50) + d * 42.0f;
        painter.Fill(SpritePainter::Capsule(glm::vec2(50, 50) + d * 29.0f, tip - d * 4.0f, 3.5f), White);
        // A right-angled head with its corner at the tip: for (1, 1) the points are (92, 92), (76,
        // 92) and (92, 76).
        painter.Fill(SpritePainter::Polygon({tip, tip - glm::vec2(d.x * 16.0f, 0), tip - glm::vec2(0, d.y * 16.0f)}), White);
    }
    return painter.ToSprite();
}

}  // namespace

std::shared_ptr<engine::Sprite> UpgradeIcon(UpgradeType type) {
    // Made once per run; the UI renderer keeps its own GPU copy per sprite.
    static std::array<std::shared_ptr<engine::Sprite>, 3> icons;
    const int index = static_cast<int>(type);
    // The enum value doubles as the array index, so a type outside 0 to 2 yields a null sprite
    // instead of reading past the cache.
    if (index < 0 || index >= static_cast<int>(icons.size())) return nullptr;
    std::shared_ptr<engine::Sprite>& icon = icons[static_cast<std::size_t>(index)];
    if (!icon) {
        switch (type) {
            case UpgradeType::Mass: icon = PaintMass(); break;
            case UpgradeType::Power: icon = PaintPower(); break;
            case UpgradeType::Size: icon = PaintSize(); break;
        }
    }
    return icon;
}
