// Frames drawn for real through the headless renderer: what the canvas draws lands on screen
// where its layout says, in its colours. Skipped when no offscreen GL context can be made.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppShell.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace {

engine::UiImage* Box(engine::Transform* parent, glm::vec2 offset, glm::vec2 size, engine::Color color) {
    engine::RectTransform* rt = engine::RectTransform::Create("box", parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    auto* image = rt->GetGameObject().AddComponent<engine::UiImage>();
    image->SetColor(color);
    return image;
}

// Channels of pixel (x, y), y counted from the bottom like the canvas.
glm::ivec4 PixelAt(const engine::Image& image, int x, int y) {
    const std::uint8_t* p = image.At(x, image.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

bool Near(glm::ivec4 a, glm::ivec3 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST(CanvasImageTest, LayoutColoursGroupAlphaAndTextReachTheFrame) {
    engine::Log::SetQuiet(true);
    engine::Runtime rt;
    engine::ShellOptions options;
    options.headless = true;
    options.width = 180;  // a quarter of the reference resolution: canvas scale 0.25
    options.height = 320;
    engine::AppShell shell(options);
    if (!shell.Open(rt)) GTEST_SKIP() << shell.Error();

    engine::Canvas* canvas = engine::Canvas::Create("canvas");
    engine::Transform* root = &canvas->GetTransform();
    Box(root, {0, 0}, {720, 1280}, {0, 0, 1, 1});                // blue backdrop
    Box(root, {-200, 0}, {200, 200}, {1, 0, 0, 1});              // red, left of centre
    engine::UiImage* faded = Box(root, {200, 0}, {200, 200}, {1, 1, 1, 1});
    faded->GetGameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    engine::RectTransform* label = engine::RectTransform::Create("label", root);
    label->SetSizeDelta({720, 200});
    label->SetAnchoredPosition({0, 400});
    auto* text = label->GetGameObject().AddComponent<engine::Text>();
    text->SetText("WWWW");
    text->SetFontSize(160);
    text->SetAlignment(engine::Alignment::MiddleCenter);

    ASSERT_TRUE(shell.RunFrame());
    const engine::Image frame = shell.GetRenderer()->CaptureFrame();
    shell.Close();
    engine::Log::SetQuiet(false);
    ASSERT_EQ(frame.width, 180);

    EXPECT_TRUE(Near(PixelAt(frame, 40, 160), {255, 0, 0}));     // inside the red box (x 15..65)
    EXPECT_TRUE(Near(PixelAt(frame, 10, 160), {0, 0, 255}));     // just left of it
    EXPECT_TRUE(Near(PixelAt(frame, 140, 160), {128, 128, 255}, 4));  // white at half alpha over blue
    int lit = 0;  // white glyph pixels across the label's row
    for (int x = 0; x < 180; ++x) lit += PixelAt(frame, x, 260).g > 200;
    EXPECT_GT(lit, 20);
    EXPECT_TRUE(Near(PixelAt(frame, 90, 300), {0, 0, 255}));     // above the label
}

}  // namespace
