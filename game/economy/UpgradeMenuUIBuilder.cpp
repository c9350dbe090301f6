/*
 * Assembles the object tree of the upgrade menu and wires its references; the components it adds
 * do the work at run time. BuildUpgradeMenuUI prepares the given place, then calls BuildButton
 * once per entry of Looks and hands the results to the menu. BuildButton nests slot, floating part
 * and plate, so movement and clicks sit on separate objects. The plate and everything drawn on it
 * pass through Filter, which registers one greyscale effect per graphic with the button.
 */
#include "game/economy/UpgradeMenuUIBuilder.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiEffect.h"
#include "game/economy/UpgradeButtonUI.h"
#include "game/economy/UpgradeButtonUIPurchaseEffect.h"
#include "game/economy/UpgradeMenuUIIcons.h"
#include "game/ui/FloatingAnimationUI.h"
#include "game/ui/GamePalette.h"
#include "game/ui/GameSprites.h"
#include "game/ui/build/UiBuilder.h"

namespace {

using Norvex::UI::GameSprites;
using Norvex::UI::UiBuilder;
namespace Palette = Norvex::UI::Palette;

struct ButtonLook {
    UpgradeType type;
    const char* name;
    engine::Color plate;
};

// The order here is the order on screen from left to right, and BuildUpgradeMenuUI centres the row
// on the middle one of three entries.
const std::array<ButtonLook, 3> Looks{{
    {UpgradeType::Mass, "MASS", engine::ColorFromBytes(72, 120, 232)},
    {UpgradeType::Power, "POWER", engine::ColorFromBytes(240, 108, 48)},
    {UpgradeType::Size, "SIZE", engine::ColorFromBytes(60, 184, 100)},
}};

constexpr glm::vec2 ButtonSize{206.0f, 210.0f};
// Distance between button centres: with plates 206 wide, 232 leaves a gap of 26 between
// neighbours.
constexpr float ButtonSpacing = 232.0f;
// How far a button floats up and down while it can be bought.
constexpr float FloatLift = 8.0f;

// Greys the graphic out with the others when the upgrade cannot be bought.
void Filter(engine::Component& graphic, UpgradeButtonUI& button) {
    auto* effect = graphic.GetGameObject().AddComponent<engine::UiEffect>();
    effect->SetMode(engine::UiEffectMode::Grayscale);
    button.buttonEffects.emplace_back(effect);
}

UpgradeButtonUI* BuildButton(engine::Transform* parent, const ButtonLook& look, float x) {
    engine::RectTransform* slot = UiBuilder::Element(std::string(look.name) + "Button", parent, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                     {x, 0.0f}, ButtonSize);
    auto* upgrade = slot->GetGameObject().AddComponent<UpgradeButtonUI>();
    upgrade->upgradeType = look.type;

    // The floating part hangs a little above its anchor and swings down to it and back.
    engine::RectTransform* floating = UiBuilder::Stretched("Float", slot);
    floating->SetAnchoredPosition({0.0f, FloatLift});
    upgrade->floatingAnimationUI = floating->GetGameObject().AddComponent<FloatingAnimationUI>();
    upgrade->floatingAnimationUI->duration = 1.6f;

    engine::RectTransform* plate = UiBuilder::Stretched("Plate", floating);
    upgrade->button = UiBuilder::Button(plate, GameSprites::ButtonPlate(), look.plate);
    // The plate's image is fetched back from its object, so this has to come after
    // UiBuilder::Button.
    Filter(*plate->GetGameObject().GetComponent<engine::UiImage>(), *upgrade);

    engine::RectTransform* level = UiBuilder::Element("LevelText", plate, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -12.0f}, {190.0f, 40.0f});
    upgrade->levelText = UiBuilder::Label(level, "Level 1", 30.0f, Palette::Paper);
    Filter(*upgrade->levelText, *upgrade);

    // The offsets from the plate's top chain together: the level text starts at -12 and is 40
    // high, which gives -52 here, and the icon's 82 give -134 for the name. Changing one height
    // means moving everything below it.
    engine::RectTransform* icon = UiBuilder::Element("Icon", plate, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -52.0f}, {82.0f, 82.0f});
    upgrade->upgradeIcon = UiBuilder::Image(icon, UpgradeIcon(look.type), Palette::Paper);
    upgrade->upgradeIcon->SetPreserveAspect(true);
    // Keeps the icon out of pointer hits, so a press on it reaches the button on the plate behind
    // it. The coin gets the same setting.
    upgrade->upgradeIcon->SetRaycastTarget(false);
    Filter(*upgrade->upgradeIcon, *upgrade);

    engine::RectTransform* name = UiBuilder::Element("Name", plate, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -134.0f}, {190.0f, 28.0f});
    // The name stays fixed, so the button keeps no reference to this label, only to its greyscale
    // effect.
    Filter(*UiBuilder::Label(name, look.name, 24.0f, engine::WithAlpha(Palette::Paper, 0.85f)), *upgrade);

    engine::RectTransform* price = UiBuilder::Element("Price", plate, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 12.0f}, {180.0f, 44.0f});
    engine::RectTransform* coin = UiBuilder::Element("CoinIcon", price, {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f}, {40.0f, 40.0f});
    upgrade->coinIcon = UiBuilder::Image(coin, GameSprites::Coin(), engine::Colors::White);
    upgrade->coinIcon->SetRaycastTarget(false);
    Filter(*upgrade->coinIcon, *upgrade);
    engine::RectTransform* cost = UiBuilder::Element("CostText", price, {1.0f, 0.5f}, {1.0f, 0.5f}, {-8.0f, 0.0f}, {124.0f, 44.0f});
    upgrade->costText = UiBuilder::Label(cost, "100", 34.0f, Palette::Paper, engine::Alignment::MiddleRight);
    Filter(*upgrade->costText, *upgrade);

    // The purchase effect gets the plate as its content while the floating animation sits on the
    // plate's parent, so the two work on different transforms and do not overwrite each other.
    auto* effect = slot->GetGameObject().AddComponent<UpgradeButtonUIPurchaseEffect>();
    effect->content = &plate->GetGameObject();
    effect->shakeVibratio = 30;
    return upgrade;
}

}  // namespace

UpgradeMenuUI* BuildUpgradeMenuUI(engine::RectTransform* place) {
    place->GetGameObject().AddComponent<engine::CanvasGroup>();
    auto* menu = place->GetGameObject().AddComponent<UpgradeMenuUI>();
    menu->hideOnInit = true;
    menu->unscaledTime = true;
    menu->fadeTime = 0.25f;
    engine::RectTransform* content = UiBuilder::Stretched("Content", place);
    menu->content = &content->GetGameObject();
    for (std::size_t i = 0; i < Looks.size(); ++i) {
        // Index 1 is the middle button, so the three land at -232, 0 and 232. Another number of
        // entries would need another centre index.
        const float x = (static_cast<float>(i) - 1.0f) * ButtonSpacing;
        menu->upgradeButtonUIs.emplace_back(BuildButton(content, Looks[i], x));
    }
    return menu;
}
