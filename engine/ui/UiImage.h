#pragma once
// A UI picture: a sprite (or plain colour when there is none) stretched over the rectangle,
// nine-sliced around the sprite's border, or partly filled (a bar or a clock sweep).
// (Named UiImage because engine::Image is the renderer's plain pixel buffer.)

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

/// How an image covers its rectangle.
enum class ImageType { Simple, Sliced, Filled };
/// How a filled image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where a horizontal fill starts.
enum class OriginHorizontal { Left = 0, Right = 1 };
/// Where a vertical fill starts.
enum class OriginVertical { Bottom = 0, Top = 1 };
/// Where a radial fill starts.
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class UiImage : public Graphic {
public:
    UiImage() = default;
    UiImage(const UiImage& other) = default;

    /// The picture; none draws the plain colour.
    const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> value) { sprite = std::move(value); }
    /// Simple, sliced or filled.
    ImageType Type() const { return type; }
    void SetType(ImageType value) { type = value; }
    /// How a filled image grows.
    engine::FillMethod FillMethod() const { return fillMethod; }
    void SetFillMethod(engine::FillMethod value) { fillMethod = value; }
    /// Start of the fill, read by the fill method (OriginHorizontal, OriginVertical or Origin360).
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value) { fillOrigin = value; }
    void SetFillOrigin(OriginHorizontal value) { fillOrigin = static_cast<int>(value); }
    void SetFillOrigin(OriginVertical value) { fillOrigin = static_cast<int>(value); }
    void SetFillOrigin(Origin360 value) { fillOrigin = static_cast<int>(value); }
    /// Shown share of a filled image, kept in 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    /// Direction of a radial fill.
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }
    /// Keeps the sprite's proportions inside the rectangle (simple and filled images).
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    /// Sizes the rectangle to the sprite's pixel size (one canvas unit per pixel).
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh, const UiRect& rect) override;
    UiTexture Texture() const override;
    glm::vec2 PreferredSize() override;

private:
    UiRect AspectFitted(const UiRect& rect) const;
    void AddSliced(UiMesh& mesh, const UiRect& rect, const engine::Color& c) const;
    void AddFilled(UiMesh& mesh, const UiRect& rect, const engine::Color& c) const;
    void AddRadial(UiMesh& mesh, const UiRect& rect, const engine::Color& c) const;

    std::shared_ptr<engine::Sprite> sprite;
    ImageType type = ImageType::Simple;
    engine::FillMethod fillMethod = engine::FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
};

}  // namespace engine
