#include "game/ui/AppIcon.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "game/ui/GamePalette.h"
#include "game/ui/SpritePainter.h"

namespace Norvex::UI {

engine::Image PaintAppIcon(int size) {
    using P = SpritePainter;
    P painter(size, size);
    // A plate with a small margin, as desktop themes expect of square icons.
    painter.Fill(P::RoundedBox({50, 50}, {46, 46}, 18), Palette::Sky);
    // The road runs away to the horizon, with its centre line.
    const auto plate = P::RoundedBox({50, 50}, {46, 46}, 18);
    auto onPlate = [&](P::Shape s) { return [s, plate](glm::vec2 p) { return std::max(s(p), plate(p)); }; };
    painter.Fill(onPlate(P::Polygon({{40, 30}, {60, 30}, {98, 96}, {2, 96}})), engine::ColorFromBytes(64, 68, 82));
    painter.Fill(onPlate(P::Polygon({{49, 34}, {51, 34}, {53, 46}, {47, 46}})), Palette::Paper);
    painter.Fill(onPlate(P::RoundedBox({50, 27}, {46, 3}, 0)), engine::ColorFromBytes(86, 170, 90));
    // The wheel: a thick tyre, a coloured rim and four spokes to a hub.
    const glm::vec2 centre{50, 60};
    painter.Fill(P::Circle(centre, 30), engine::ColorFromBytes(28, 30, 40));
    painter.Fill(P::Circle(centre, 19), Palette::Round);
    painter.Fill(P::Circle(centre, 14), engine::ColorFromBytes(28, 30, 40));
    for (int i = 0; i < 4; ++i) {
        const float a = glm::radians(45.0f + 90.0f * static_cast<float>(i));
        const glm::vec2 rim = centre + glm::vec2(std::cos(a), std::sin(a)) * 15.0f;
        painter.Fill(P::Capsule(centre, rim, 3.2f), Palette::Round);
    }
    painter.Fill(P::Circle(centre, 6), Palette::Paper);
    // Tread marks on the tyre read as a wheel even at 32 pixels.
    for (int i = 0; i < 12; ++i) {
        const float a = glm::radians(30.0f * static_cast<float>(i));
        const glm::vec2 dir{std::cos(a), std::sin(a)};
        painter.Fill(P::Capsule(centre + dir * 24.0f, centre + dir * 28.0f, 1.4f), engine::ColorFromBytes(70, 74, 90));
    }
    return painter.ToImage();
}

}  // namespace Norvex::UI
