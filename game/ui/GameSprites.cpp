/*
 * Paints the UI's plates and icons in code. Each getter owns a static cell and hands Once a
 * painting function, which runs only while the cell is empty; later calls return the same shared
 * sprite, so altering it would alter it for its other users too. Shapes are distance functions
 * laid out on a 100 x 100 design square with small y at the top, whatever the pixel size. They are
 * combined first, then filled in order, later fills covering earlier ones.
 */
#include "game/ui/GameSprites.h"

#include <cmath>
#include <functional>
#include <vector>

#include <glm/trigonometric.hpp>

#include "engine/ui/SpriteMaker.h"
#include "game/ui/SpritePainter.h"

namespace Norvex::UI {

namespace {

using Shape = SpritePainter::Shape;
constexpr int IconSize = 128;
const engine::Color White = engine::Colors::White;

// Made once per run; the UI renderer keeps its own GPU copy per sprite.
std::shared_ptr<engine::Sprite> Once(std::shared_ptr<engine::Sprite>& cell, const std::function<std::shared_ptr<engine::Sprite>()>& make) {
    // An empty cell means not made yet, so a `make` that returned null would run again on the next
    // call.
    if (!cell) cell = make();
    return cell;
}

// A shape grown by `amount` design units (for outlines).
Shape Grown(Shape shape, float amount) {
    // Distances are negative inside, so subtracting moves the edge outward: with amount 4, a point
    // 3 units outside becomes -1 and is now inside.
    return [shape = std::move(shape), amount](glm::vec2 p) { return shape(p) - amount; };
}

// A rectangle of `halfSize` turned by `degrees` about `centre`.
Shape TurnedBox(glm::vec2 centre, glm::vec2 halfSize, float degrees) {
    const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    std::vector<glm::vec2> corners;
    // The corners go round the outline in order, so the polygon's sides do not cross.
    for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        const glm::vec2 q = corner * halfSize;
        corners.push_back(centre + glm::vec2(q.x * c - q.y * s, q.x * s + q.y * c));
    }
    return SpritePainter::Polygon(std::move(corners));
}

// Ten points 36 degrees apart alternate between the outer and inner radius. Starting at -90
// degrees puts a tip at the top: centre (50, 53) with outer 42 gives (50, 11).
Shape StarShape(glm::vec2 centre, float outer, float inner) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::radians(-90.0f + 36.0f * static_cast<float>(i));
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back(centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return SpritePainter::Polygon(std::move(points));
}

// The mouth of the cone lies at x 52, where SoundOn centres its waves; move both together.
Shape Speaker() {
    return SpritePainter::Polygon({{14, 38}, {32, 38}, {52, 20}, {52, 80}, {32, 62}, {14, 62}});
}

// Cutting the screen 2 units above the body's centre leaves a frame of 6 units at the sides and
// top and 10 at the bottom.
void PaintPhone(SpritePainter& painter) {
    painter.Fill(SpritePainter::Subtract(SpritePainter::RoundedBox({50, 50}, {15, 26}, 6),
                                         SpritePainter::RoundedBox({50, 48}, {9, 18}, 2)),
                 White);
    painter.Fill(SpritePainter::Circle({50, 70}, 2.5f), White);
}

}  // namespace

std::shared_ptr<engine::Sprite> GameSprites::Panel() {
    static std::shared_ptr<engine::Sprite> cell;
    return Once(cell, [] { return engine::SpriteMaker::RoundedRect(96, 96, 32.0f); });
}

std::shared_ptr<engine::Sprite> GameSprites::ButtonPlate() {
    static std::shared_ptr<engine::Sprite> cell;
    return Once(cell, [] {
        SpritePainter painter(96, 96);
        // The grey plate sits 8 units lower than the white one painted over it, so an 8-unit lip
        // shows along the bottom as a shaded edge.
        painter.Fill(SpritePainter::RoundedBox({50, 54}, {50, 46}, 30), engine::Color(0.70f, 0.70f, 0.70f, 1.0f));
        painter.Fill(SpritePainter::RoundedBox({50, 46}, {50, 46}, 30), White);
        auto sprite = painter.ToSprite();
        // The corner radius of 30 design units is 28.8 pixels on this 96-pixel sprite, so it fits
        // within the border and the corners keep their shape when the plate is stretched.
        sprite->SetBorder(glm::vec4(36.0f));
        return sprite;
    });
}

std::shared_ptr<engine::Sprite> GameSprites::Disc() {
    static std::shared_ptr<engine::Sprite> cell;
    return Once(cell, [] {
        SpritePainter painter(IconSize, IconSize);
        // Shifted 4 units below the white disc, this leaves a thin shaded crescent at the bottom;
        // both circles stay inside the design square.
        painter.Fill(SpritePainter::Circle({50, 53}, 46), engine::Color(0.70f, 0.70f, 0.70f, 1.0f));
        painter.Fill(SpritePainter::Circle({50, 49}, 46), White);
        return painter.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> GameSprites::Gear() {
    static std::shared_ptr<engine::Sprite> cell;
    return Once(cell, [] {
        SpritePainter painter(IconSize, IconSize);
        Shape gear = SpritePainter::Circle({50, 50}, 30);
        for (int i = 0; i < 8; ++i) {
            const float angle = 45.0f * static_cast<float>(i);
            const glm::vec2 out{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
            // A tooth reaches from 28 to 44 units out, so its foot is sunk into the disc of radius
            // 30 and no gap shows. Turning it by the same angle keeps its 8-unit half side
            // pointing outward.
            gear = SpritePainter::Union(gear, TurnedBox(glm::vec2(50, 50) + out * 36.0f, {8, 7}, angle));
        }
        painter.Fill(SpritePainter::Subtract(gear, SpritePainter::Circle({50, 50}, 13)), White);
        return painter.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> GameSprites::SoundOn() {
    static std::shared_ptr<engine::Sprite> cell;
    return Once(cell, [] {
        SpritePainter painter(IconSize, IconSize);
        painter.Fill(Speaker(), White);
        // Angles start at the +x direction, so a range around 0 opens to the right, away from the
        // speaker.
        painter.Fill(SpritePainter::Arc({52, 50}, 15, 7, -45, 45), White);
        painter.Fill(SpritePainter::Arc({52, 50}, 30, 7, -50, 50), White);
        return painter.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> GameSprites::SoundOff() {
    static std::shared_ptr<engine::Sprite> cell;
    return Once(cell, [] {
        SpritePainter painter(IconSize, IconSize);
        painter.Fill(Speaker(), White);
        // The two strokes cross at (75, 50), in the space the sound waves fill in SoundOn; the
        // speaker stays in place when the icons are swapped.
        painter.Fill(SpritePainter::Capsule({64, 38}, {86, 62}, 4.5f), White);
        painter.Fill(SpritePainter::Capsule({86, 38}, {64, 62}, 4.5f), White);
        return painter.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> GameSprites::VibrationOn() {
    static std::shared_ptr<engine::Sprite> cell;
    return Once(cell, [] {
        SpritePainter painter(IconSize, IconSize);
        PaintPhone(painter);
        // The left arcs are centred on 180 degrees and the right ones on 0, with equal spans and
        // radii, so the two sides mirror each other.
        painter.Fill(SpritePainter::Arc({50, 50}, 25, 5, 150, 210), White);
        painter.Fill(SpritePainter::Arc({50, 50}, 35, 5, 145, 215), White);
        painter.Fill(SpritePainter::Arc({50, 50}, 25, 5, -30, 30), White);
        painter.Fill(SpritePainter::Arc({50, 50}, 35, 5, -35, 35), White);
        return painter.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> GameSprites::VibrationOff() {
    static std::shared_ptr<engine::Sprite> cell;
    return Once(cell, [] {
        SpritePainter painter(IconSize, IconSize);
        PaintPhone(painter);
        // Erasing a wider band first leaves a clear gap beside the slash; otherwise white on white
        // would merge with the phone.
        painter.Erase(SpritePainter::Capsule({20, 82}, {80, 18}, 9));
        painter.Fill(SpritePainter::Capsule({20, 82}, {80, 18}, 5), White);
        return painter.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> GameSprites::Restart() {
    static std::shared_ptr<engine::Sprite> cell;
    return Once(cell, [] {
        SpritePainter painter(IconSize, IconSize);
        // The arc sweeps 282 degrees and ends near (46, 28), the middle of the arrowhead's base,
        // so changing its centre, radius or end angle means moving the triangle too.
        painter.Fill(SpritePainter::Arc({50, 54}, 26, 10, -20, 262), White);
        painter.Fill(SpritePainter::Polygon({{68, 28}, {46, 12}, {46, 44}}), White);
        return painter.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> GameSprites::Coin() {
    static std::shared_ptr<engine::Sprite> cell;
    return Once(cell, [] {
        SpritePainter painter(IconSize, IconSize);
        const engine::Color rim = engine::ColorFromBytes(206, 132, 20);
        painter.Fill(SpritePainter::Circle({50, 50}, 46), rim);
        painter.Fill(SpritePainter::Circle({50, 50}, 39), engine::ColorFromBytes(255, 204, 52));
        painter.Fill(SpritePainter::Ring({50, 50}, 32, 3), engine::ColorFromBytes(226, 156, 30));
        painter.Fill(SpritePainter::RoundedBox({50, 50}, {7, 18}, 6), engine::ColorFromBytes(226, 156, 30));
        // Painted last at the face's own radius, this translucent glint lies over the seam between
        // rim and face at the upper left.
        painter.Fill(SpritePainter::Arc({50, 50}, 39, 4, 200, 250), engine::Color(1.0f, 1.0f, 1.0f, 0.6f));
        return painter.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> GameSprites::Star() {
    static std::shared_ptr<engine::Sprite> cell;
    return Once(cell, [] {
        SpritePainter painter(IconSize, IconSize);
        // The centre is at y 53 because a star reaches 42 units up but only about 34 down; it
        // spans roughly 11 to 87, close to the middle.
        const Shape star = StarShape({50, 53}, 42, 18);
        // The grown copy goes first, so the star painted over it leaves a 4-unit outline.
        painter.Fill(Grown(star, 4), engine::ColorFromBytes(214, 120, 16));
        painter.Fill(star, engine::ColorFromBytes(255, 206, 48));
        return painter.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> GameSprites::StarBackground() {
    static std::shared_ptr<engine::Sprite> cell;
    return Once(cell, [] {
        SpritePainter painter(IconSize, IconSize);
        // Pale on the win screen's dark card, so an empty star reads as one still to earn.
        painter.Fill(Grown(StarShape({50, 53}, 42, 18), 4), engine::Color(0.50f, 0.54f, 0.70f, 0.70f));
        return painter.ToSprite();
    });
}

// The puffs are centre x, centre y and radius. They merge with the base into one shape before a
// single fill, and the outermost ones end at x 10 and 90, flush with the base.
std::shared_ptr<engine::Sprite> GameSprites::Cloud() {
    static std::shared_ptr<engine::Sprite> cell;
    return Once(cell, [] {
        SpritePainter painter(256, 256);
        Shape cloud = SpritePainter::RoundedBox({50, 66}, {40, 12}, 12);
        for (glm::vec3 puff : {glm::vec3(28, 60, 18), glm::vec3(48, 46, 26), glm::vec3(70, 54, 20), glm::vec3(60, 66, 14)})
            cloud = SpritePainter::Union(cloud, SpritePainter::Circle({puff.x, puff.y}, puff.z));
        painter.Fill(cloud, White);
        return painter.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> GameSprites::Hand() {
    static std::shared_ptr<engine::Sprite> cell;
    return Once(cell, [] {
        SpritePainter painter(IconSize, IconSize);
        using P = SpritePainter;
        // The long capsule is the pointing finger; the next three start lower and lower as folded
        // fingers, followed by the palm and the thumb.
        Shape hand = P::Capsule({40, 13}, {40, 54}, 8);
        hand = P::Union(hand, P::Capsule({53, 42}, {53, 58}, 8));
        hand = P::Union(hand, P::Capsule({65, 46}, {65, 60}, 7.5f));
        hand = P::Union(hand, P::Capsule({76, 51}, {76, 62}, 6.5f));
        hand = P::Union(hand, P::RoundedBox({58, 70}, {22, 18}, 10));
        hand = P::Union(hand, P::Capsule({25, 56}, {38, 74}, 8));
        const engine::Color ink(0.12f, 0.13f, 0.22f, 1.0f);
        const Shape cuff = P::RoundedBox({60, 91}, {17, 7}, 3);
        // The outline is grown from hand and cuff together, so one ink rim surrounds both and no
        // line separates them. The cuff is filled after the hand because they overlap between y 84
        // and 88.
        painter.Fill(Grown(P::Union(hand, cuff), 4), ink);
        painter.Fill(hand, White);
        painter.Fill(cuff, engine::ColorFromBytes(70, 150, 235));
        // Creases between the folded fingers, so the fist reads as fingers.
        painter.Fill(P::Capsule({59, 50}, {59, 60}, 1.2f), ink);
        painter.Fill(P::Capsule({71, 54}, {71, 62}, 1.2f), ink);
        return painter.ToSprite();
    });
}

}  // namespace Norvex::UI
