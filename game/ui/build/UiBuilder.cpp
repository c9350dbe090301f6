/*
 * Makes UI elements in two stages: a rect is created and placed under its parent, then graphics or
 * a button are added as components on that rect's game object. HudPlate, Button and Icon all draw
 * through Image, so the choice of sliced drawing is made in one place. Nothing is kept between
 * calls.
 */
#include "game/ui/build/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "game/ui/GamePalette.h"
#include "game/ui/GameSprites.h"

namespace Norvex::UI {

engine::RectTransform* UiBuilder::Element(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                          glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    // Both anchors share one point, so the size delta below is the element's own size and does not
    // follow the parent's.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::RectTransform* UiBuilder::Centred(const std::string& name, engine::Transform* parent, glm::vec2 position,
                                          glm::vec2 size) {
    return Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

engine::RectTransform* UiBuilder::Stretched(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->FillParent();
    return rect;
}

engine::UiImage* UiBuilder::HudPlate(engine::RectTransform* rect) {
    constexpr float Rim = 3.0f;
    Image(rect, GameSprites::Panel(), Palette::PlateRim)->SetRaycastTarget(false);
    engine::RectTransform* inner = Stretched("Plate", rect);
    // On a stretched rect the size delta is added to the parent's size: a rim of 3 gives -6 on
    // each axis, so a 200 x 60 rect holds a 194 x 54 plate.
    inner->SetSizeDelta({-2.0f * Rim, -2.0f * Rim});
    engine::UiImage* plate = Image(inner, GameSprites::Panel(), Palette::Plate);
    plate->SetRaycastTarget(false);
    return plate;
}

engine::UiImage* UiBuilder::Image(engine::RectTransform* rect, const std::shared_ptr<engine::Sprite>& sprite,
                                  engine::Color color) {
    auto* image = rect->GetGameObject().AddComponent<engine::UiImage>();
    image->SetSprite(sprite);
    // Slicing keeps the corners of a bordered sprite unstretched at any size. The null check comes
    // first because a plain colour is drawn with no sprite.
    if (sprite && sprite->Border() != glm::vec4(0.0f)) image->SetType(engine::ImageType::Sliced);
    image->SetColor(color);
    return image;
}

engine::Text* UiBuilder::Label(engine::RectTransform* rect, const std::string& text, float size, engine::Color color,
                               engine::Alignment alignment, bool bold) {
    auto* label = rect->GetGameObject().AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetBold(bold);
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* UiBuilder::Button(engine::RectTransform* rect, const std::shared_ptr<engine::Sprite>& plate,
                                  engine::Color color) {
    // Raycasts are not turned off here, unlike in HudPlate and Icon: presses have to land on this
    // image to reach the button.
    Image(rect, plate, color);
    return rect->GetGameObject().AddComponent<engine::Button>();
}

engine::UiImage* UiBuilder::Icon(engine::Transform* parent, const std::shared_ptr<engine::Sprite>& icon, float margin,
                                 engine::Color color) {
    engine::RectTransform* rect = Stretched("Icon", parent);
    // The margin counts on both sides, so 8 in a 100 x 100 parent leaves 84 x 84.
    rect->SetSizeDelta({-2.0f * margin, -2.0f * margin});
    engine::UiImage* image = Image(rect, icon, color);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace Norvex::UI
