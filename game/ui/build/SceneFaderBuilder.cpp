#include "game/ui/build/SceneFaderBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/FaderBlackScreenAnimation.h"
#include "game/ui/FaderCloudAnimation.h"
#include "game/ui/FaderRandomSquareAnimation.h"
#include "game/ui/FaderUpToDownAnimation.h"
#include "game/ui/FaderWaveAnimation.h"
#include "game/ui/FaderWaveSquareAnimation.h"
#include "game/ui/GamePalette.h"
#include "game/ui/GameSprites.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/build/UiBuilder.h"

namespace Norvex::UI {

namespace {

using engine::GameObject;
using engine::Transform;

// Drawn over every other canvas, so the cover hides the screen UI too.
constexpr int FaderSortOrder = 100;
// Side of a mosaic square in screen pixels, and the share of the rows started per frame.
constexpr float SquareSide = 80.0f;
constexpr float SquaresPerFrameShare = 0.5f;

const engine::Color CoverLight = engine::ColorFromBytes(30, 34, 58);

// The "Loading" caption with its counting dots; fades through its own canvas group.
engine::CanvasGroup* LoadingCaption(Transform* parent) {
    engine::RectTransform* rect = UiBuilder::Centred("LoadingText", parent, {0.0f, -40.0f}, {520.0f, 90.0f});
    engine::Text* text = UiBuilder::Label(rect, "Loading", 56.0f, Palette::Paper);
    auto* loading = rect->GetGameObject().AddComponent<LoadingScreen>();
    loading->loadingLabel = text;
    return rect->GetGameObject().AddComponent<engine::CanvasGroup>();
}

template <class Layout>
Layout* FillingLayout(GameObject& object) {
    auto* layout = object.AddComponent<Layout>();
    layout->SetControlChildWidth(true);
    layout->SetControlChildHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(true);
    return layout;
}

// A plain coloured image kept outside the scene, copied by the animations that make parts.
engine::UiImage* ImageTemplate(const std::string& name, engine::Color color) {
    GameObject* prefab = GameObject::CreatePrefab(name);
    prefab->AddComponent<engine::RectTransform>();
    auto* image = prefab->AddComponent<engine::UiImage>();
    image->SetColor(color);
    return image;
}

void BuildBlackScreen(Transform* root) {
    engine::RectTransform* holder = UiBuilder::Stretched("FaderBlackScreenAnimation", root);
    auto* animation = holder->GetGameObject().AddComponent<FaderBlackScreenAnimation>();
    animation->fadeImage = UiBuilder::Image(UiBuilder::Stretched("FadeImage", holder), nullptr, Palette::Cover);
    animation->loadingText = LoadingCaption(holder);
}

void BuildClouds(Transform* root) {
    engine::RectTransform* holder = UiBuilder::Stretched("FaderCloudAnimation", root);
    auto* animation = holder->GetGameObject().AddComponent<FaderCloudAnimation>();
    animation->minMaxMoveTime = {0.5f, 0.9f};
    animation->bgImage = UiBuilder::Image(UiBuilder::Stretched("Background", holder), nullptr, Palette::Sky);
    // Left clouds hang from the left edge by their right side (x 0 is just off screen),
    // right clouds from the right edge by their left side; the numbers are where they cover.
    const glm::vec2 size{640.0f, 640.0f};
    const float leftHeights[] = {0.86f, 0.56f, 0.26f};
    const float rightHeights[] = {0.71f, 0.41f, 0.11f};
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* left = UiBuilder::Element("LeftCloud", holder, {0.0f, leftHeights[i]}, {1.0f, 0.5f},
                                                         {600.0f - 40.0f * static_cast<float>(i), 0.0f}, size);
        animation->leftParts.emplace_back(UiBuilder::Image(left, GameSprites::Cloud(), Palette::Paper));
        engine::RectTransform* right = UiBuilder::Element("RightCloud", holder, {1.0f, rightHeights[i]}, {0.0f, 0.5f},
                                                          {-600.0f + 40.0f * static_cast<float>(i), 0.0f}, size);
        animation->rightParts.emplace_back(UiBuilder::Image(right, GameSprites::Cloud(), engine::Color(0.93f, 0.96f, 1.0f, 1.0f)));
    }
    animation->loadingText = LoadingCaption(holder);
    animation->loadingText->GetGameObject().GetComponent<engine::Text>()->SetColor(Palette::Ink);
}

void BuildUpToDown(Transform* root, float canvasHeight) {
    engine::RectTransform* holder = UiBuilder::Stretched("FaderUpToDownAnimation", root);
    auto* animation = holder->GetGameObject().AddComponent<FaderUpToDownAnimation>();
    animation->animationTime = 0.8f;
    // The upper panel sits on the top edge (y 0 is above the screen) and covers at -height;
    // the lower one hangs under the bottom edge and covers at +height.
    auto panel = [&](const char* name, float edge, float pivotY, float coveringY) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, holder);
        rect->SetAnchors({0.0f, edge}, {1.0f, edge});
        rect->SetPivot({0.5f, pivotY});
        rect->SetSizeDelta({0.0f, canvasHeight});
        rect->SetAnchoredPosition({0.0f, coveringY});
        UiBuilder::Image(rect, nullptr, Palette::Cover);
        LoadingCaption(rect);
        return rect;
    };
    animation->upImage = panel("UpImage", 1.0f, 0.0f, -canvasHeight);
    animation->downImage = panel("DownImage", 0.0f, 1.0f, canvasHeight);
}

void BuildWave(Transform* root) {
    engine::RectTransform* holder = UiBuilder::Stretched("FaderWaveAnimation", root);
    auto* animation = holder->GetGameObject().AddComponent<FaderWaveAnimation>();
    animation->animationTime = 0.8f;
    animation->waveCount = 6.0f;
    animation->waveParrent = FillingLayout<engine::VerticalLayoutGroup>(UiBuilder::Stretched("Waves", holder)->GetGameObject());
    animation->waveTemplates = {ImageTemplate("Wave", Palette::Cover), ImageTemplate("Wave", CoverLight)};
    animation->loadingText = LoadingCaption(holder);
}

template <class Animation>
void BuildSquares(Transform* root, const char* name) {
    engine::RectTransform* holder = UiBuilder::Stretched(name, root);
    auto* animation = holder->GetGameObject().AddComponent<Animation>();
    animation->partCountCoef = SquareSide;
    animation->partsPerIterationCoef = SquaresPerFrameShare;
    engine::RectTransform* rows = UiBuilder::Stretched("Squares", holder);
    FillingLayout<engine::VerticalLayoutGroup>(rows->GetGameObject());
    animation->partParrent = &rows->GetGameObject();
    GameObject* rowTemplate = GameObject::CreatePrefab("Row");
    rowTemplate->AddComponent<engine::RectTransform>();
    animation->verticalPartTemplate = FillingLayout<engine::HorizontalLayoutGroup>(*rowTemplate);
    animation->horizontalPartTemplates = {ImageTemplate("Square", Palette::Cover), ImageTemplate("Square", CoverLight)};
    animation->loadingText = LoadingCaption(holder);
}

}  // namespace

SceneFaderContoller* BuildSceneFader(SceneFaderAnimationKind kind) {
    engine::Canvas* canvas = engine::Canvas::Create("SceneFader");
    canvas->SetSortOrder(FaderSortOrder);
    GameObject& root = canvas->GetGameObject();
    // Starts blocking: the game starts behind the cover.
    root.AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
    // An invisible sheet over the whole screen: whatever the animation, the block catches every press.
    UiBuilder::Image(UiBuilder::Stretched("InputBlock", &root.GetTransform()), nullptr, engine::Colors::Clear);
    Transform* parent = &root.GetTransform();
    switch (kind) {
        case SceneFaderAnimationKind::BlackScreen: BuildBlackScreen(parent); break;
        case SceneFaderAnimationKind::Clouds: BuildClouds(parent); break;
        case SceneFaderAnimationKind::UpToDown: BuildUpToDown(parent, canvas->Size().y); break;
        case SceneFaderAnimationKind::Wave: BuildWave(parent); break;
        case SceneFaderAnimationKind::RandomSquares: BuildSquares<FaderRandomSquareAnimation>(parent, "FaderRandomSquareAnimation"); break;
        case SceneFaderAnimationKind::WaveSquares: BuildSquares<FaderWaveSquareAnimation>(parent, "FaderWaveSquareAnimation"); break;
    }
    return root.AddComponent<SceneFaderContoller>();
}

}  // namespace Norvex::UI
