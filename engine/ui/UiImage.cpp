/*
 * Turns an image's settings into textured triangles in the element's local space. PopulateMesh
 * picks one of three routes: a nine-slice grid, a partial fill, or a single quad. Fitting to the
 * sprite's proportions happens before filling, so a fill covers a share of the fitted area, not of
 * the whole rectangle. Positions and texture coordinates come from the same fractions, which makes
 * a partial fill crop the picture instead of squeezing it.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {
// Sprite rows run top to bottom, so the bottom-left corner samples v = 1.
constexpr glm::vec2 UvBottomLeft{0.0f, 1.0f};
constexpr glm::vec2 UvTopRight{1.0f, 0.0f};

// Flips v because rectangle fractions count upward while sprite rows count downward: fraction
// (0.25, 0) samples (0.25, 1).
glm::vec2 UvAt(glm::vec2 fraction) { return {fraction.x, 1.0f - fraction.y}; }
}  // namespace

void UiImage::SetFillAmount(float value) { fillAmount = std::clamp(value, 0.0f, 1.0f); }

void UiImage::SetNativeSize() {
    if (!sprite) return;
    if (RectTransform* rt = GetRectTransform()) rt->SetSize(sprite->Size());
}

UiTexture UiImage::Texture() const { return {sprite ? sprite->Texture() : nullptr, nullptr}; }

glm::vec2 UiImage::PreferredSize() { return sprite ? sprite->Size() : glm::vec2(0.0f); }

void UiImage::PopulateMesh(UiMesh& mesh, const UiRect& rect) {
    const engine::Color c = Color();
    // A sliced image without a sprite has no border to read, so it falls through to the plain
    // quad. Slicing also skips the aspect fit.
    if (type == ImageType::Sliced && sprite) {
        AddSliced(mesh, rect, c);
        return;
    }
    const UiRect drawn = AspectFitted(rect);
    if (type == ImageType::Filled) {
        AddFilled(mesh, drawn, c);
        return;
    }
    mesh.AddQuad(drawn.min, drawn.Max(), UvBottomLeft, UvTopRight, c);
}

UiRect UiImage::AspectFitted(const UiRect& rect) const {
    // A rectangle without area is returned as it is, which keeps the divisions by its size below
    // from dividing by zero.
    if (!preserveAspect || !sprite || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return rect;
    const float spriteRatio = sprite->Size().x / sprite->Size().y;
    const float rectRatio = rect.size.x / rect.size.y;
    // Shrink the long side; the pivot stays where it was.
    const glm::vec2 pivot = -rect.min / rect.size;
    UiRect out = rect;
    if (rectRatio > spriteRatio) out.size.x = rect.size.y * spriteRatio;
    else out.size.y = rect.size.x / spriteRatio;
    // The removed length is shared out by the pivot. A 200 x 100 rectangle with min (-100, -50)
    // and a square sprite becomes 100 wide, and min.x moves to -100 + 100 * 0.5 = -50.
    out.min = rect.min + (rect.size - out.size) * pivot;
    return out;
}

void UiImage::AddSliced(UiMesh& mesh, const UiRect& rect, const engine::Color& c) const {
    const glm::vec4 border = sprite->Border();  // left, bottom, right, top
    const glm::vec2 spriteSize = sprite->Size();
    // Borders wider than the rectangle shrink together so the corners meet.
    float fit = 1.0f;
    // One factor serves both axes, so corners keep their proportions. Side borders of 30 + 30 in a
    // width of 40 give 40 / 60, so each is drawn 20 wide and the middle column has no width.
    if (border.x + border.z > rect.size.x) fit = std::min(fit, rect.size.x / (border.x + border.z));
    if (border.y + border.w > rect.size.y) fit = std::min(fit, rect.size.y / (border.y + border.w));
    const glm::vec2 lo = rect.min;
    const glm::vec2 hi = rect.Max();
    const float xs[4] = {lo.x, lo.x + border.x * fit, hi.x - border.z * fit, hi.x};
    const float ys[4] = {lo.y, lo.y + border.y * fit, hi.y - border.w * fit, hi.y};
    // Texture cuts use the unshrunk border: a squeezed corner still shows its whole part of the
    // sprite.
    const float us[4] = {0.0f, border.x / spriteSize.x, 1.0f - border.z / spriteSize.x, 1.0f};
    const float vs[4] = {1.0f, 1.0f - border.y / spriteSize.y, border.w / spriteSize.y, 0.0f};
    // The mesh may already hold vertices, so the grid's indices are counted from here.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) mesh.AddVertex({xs[col], ys[row]}, {us[col], vs[row]}, c);
    for (std::uint32_t row = 0; row < 3; ++row)
        for (std::uint32_t col = 0; col < 3; ++col) {
            // Lower-left vertex of the cell; with four vertices to a row, a + 4 lies directly
            // above it and a + 5 above to the right.
            const std::uint32_t a = first + row * 4 + col;
            mesh.AddTriangle(a, a + 4, a + 5);
            mesh.AddTriangle(a, a + 5, a + 1);
        }
}

void UiImage::AddFilled(UiMesh& mesh, const UiRect& rect, const engine::Color& c) const {
    if (fillAmount <= 0.0f) return;
    if (fillMethod == engine::FillMethod::Radial360) {
        AddRadial(mesh, rect, c);
        return;
    }
    // Only the fill axis is narrowed. A horizontal fill of 0.25 from the right runs from 0.75 to 1
    // in x and keeps the full height.
    glm::vec2 from{0.0f}, to{1.0f};  // the shown part as fractions of the rectangle
    const int axis = fillMethod == engine::FillMethod::Horizontal ? 0 : 1;
    if (fillOrigin == 1) from[axis] = 1.0f - fillAmount;  // Right or Top
    else to[axis] = fillAmount;
    mesh.AddQuad(rect.min + rect.size * from, rect.min + rect.size * to, UvAt(from), UvAt(to), c);
}

void UiImage::AddRadial(UiMesh& mesh, const UiRect& rect, const engine::Color& c) const {
    // Work in a square from -1 to 1 so the sweep reads evenly on any rectangle; each boundary
    // point maps linearly to the rectangle and to the sprite.
    constexpr float Pi = glm::pi<float>();
    constexpr float TwoPi = 2.0f * Pi;
    const float startAngles[4] = {-0.5f * Pi, 0.0f, 0.5f * Pi, Pi};  // bottom, right, top, left
    // The integer setter accepts values outside the four origins, so the index is clamped before
    // the table lookup.
    const float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    const float direction = fillClockwise ? -1.0f : 1.0f;
    const float sweep = fillAmount * TwoPi;

    std::vector<float> steps{0.0f};
    for (int k = 0; k < 4; ++k) {
        const float corner = 0.25f * Pi + static_cast<float>(k) * 0.5f * Pi;
        // Distance from the start to this corner in the fill's direction, wrapped to 0..2 pi.
        // Filling a quarter clockwise from the top, the top-right corner lies 45 degrees along and
        // is kept; the other three lie at 135 or more and are dropped.
        float along = std::fmod(direction * (corner - start), TwoPi);
        if (along < 0.0f) along += TwoPi;
        if (along > 0.0f && along < sweep) steps.push_back(along);
    }
    // The fan joins neighbouring steps, so they must be in sweep order. The sweep's end exceeds
    // every kept corner and can go last.
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);

    auto vertexAt = [&](glm::vec2 square) {
        const glm::vec2 fraction = square * 0.5f + 0.5f;
        return mesh.AddVertex(rect.min + rect.size * fraction, UvAt(fraction), c);
    };
    const std::uint32_t centre = vertexAt(glm::vec2(0.0f));
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const float angle = start + direction * steps[i];
        const glm::vec2 d{std::cos(angle), std::sin(angle)};
        // Dividing by the larger component pushes the direction out to the square's edge: at 45
        // degrees (0.707, 0.707) becomes (1, 1).
        const std::uint32_t v = vertexAt(d / std::max(std::abs(d.x), std::abs(d.y)));
        if (i > 0) mesh.AddTriangle(centre, previous, v);
        previous = v;
    }
}

}  // namespace engine
