/*
 * Runs the ready-made tweens for UI components and mesh renderers and checks that each reaches the
 * property it is meant for and leaves its neighbours alone. The first test animates several parts
 * of one panel at once, then destroys the panel under a running tween. The second checks that
 * colour and float tweens on a renderer change that renderer's own material while the shared one
 * keeps its values.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::Ease;
using engine::GameObject;
namespace Tween = engine::Tween;

namespace {

class UiTweensTest : public tweentest::TweenTest {};

// Compares channel by channel with a small tolerance, and a failure names the channel that
// differs.
void ExpectColor(const Color& actual, const Color& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "channel " << i;
}

TEST_F(UiTweensTest, GraphicsGroupsFillsAndAnchors) {
    engine::RectTransform* rect = engine::RectTransform::Create("panel", nullptr);
    auto* image = rect->GetGameObject().AddComponent<engine::UiImage>();
    auto* group = rect->GetGameObject().AddComponent<engine::CanvasGroup>();
    auto* label = engine::RectTransform::Create("label", rect)->GetGameObject().AddComponent<engine::Text>();
    label->SetColor({0, 1, 0, 1});
    image->SetFillAmount(0.0f);
    rect->SetAnchoredPosition({10, 20});

    Tween::Color(*image, engine::Colors::Red, 0.5f).From(Color(engine::Colors::White));
    Tween::Fade(*label, 0.0f, 0.5f);
    Tween::Fade(*group, 0.25f, 0.5f).SetEase(Ease::Linear);
    Tween::FillAmount(*image, 2.0f, 0.5f);  // the image keeps it in 0..1
    Tween::AnchorPosX(*rect, -30.0f, 0.5f);
    // The two axis tweens share one vector, so each has to keep the other's component. This one
    // starts as the X tween ends and is done at 1.0 s, within the 1.25 s that the test runs.
    Tween::AnchorPosY(*rect, 60.0f, 0.5f).SetDelay(0.5f);
    Seconds(0.25);
    // The group's alpha starts at 1, so halfway to 0.25 it is 1 - 0.75 / 2 = 0.625.
    EXPECT_NEAR(group->Alpha(), 0.625f, 1e-3f);
    Seconds(1.0);
    ExpectColor(image->Color(), engine::Colors::Red);
    ExpectColor(label->Color(), {0, 1, 0, 0});
    EXPECT_EQ(group->Alpha(), 0.25f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(-30, 60));

    Tween::AnchorPos(*rect, {1, 2}, 0.5f);
    engine::Destroy(&rect->GetGameObject());
    Seconds(1.0);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(UiTweensTest, RendererColourTweensOnlyItsOwnMaterial) {
    auto shared = std::make_shared<engine::Material>();
    auto* a = GameObject::Create("a")->AddComponent<engine::MeshRenderer>(nullptr, shared);
    auto* b = GameObject::Create("b")->AddComponent<engine::MeshRenderer>(nullptr, shared);
    int completions = 0;
    Tween::Color(*a, engine::Colors::Red, 1.0f, engine::Material::EmissionColorProperty)
        .SetUpdate(true)
        .SetEase(Ease::OutCubic)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    Seconds(1.0);
    // One second is the end of the first yoyo loop, where the colour is fully red. The second loop
    // brings it back to the shared material's colour.
    ExpectColor(a->Material()->EmissionColor(), engine::Colors::Red);
    ExpectColor(b->SharedMaterial()->EmissionColor(), shared->EmissionColor());
    EXPECT_NE(a->Material()->EmissionColor(), shared->EmissionColor());
    Seconds(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(a->Material()->EmissionColor(), shared->EmissionColor());

    Tween::Fade(*b, 0.5f, 0.5f, engine::Material::ColorProperty);
    // This tween is started on a material, so the renderer it belongs to is named through
    // SetTarget.
    Tween::Float(b->Material(), "_Exponent", 3.0f, 0.5f).SetTarget(*b);
    Seconds(0.5);
    EXPECT_EQ(b->Material()->Color().a, 0.5f);
    EXPECT_EQ(b->Material()->GetFloat("_Exponent"), 3.0f);
    // Fading b changed the alpha of its own material. The shared one still has 1.
    EXPECT_EQ(shared->Color().a, 1.0f);
}

}  // namespace
