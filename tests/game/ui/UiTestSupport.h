#pragma once
// A runtime with one screen canvas on the 720 x 1280 screen (one canvas unit per pixel) for
// tests of single UI components.

#include <string>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace uigametest {

class UiGameTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        canvas = engine::Canvas::Create("canvas");
    }
    /// A centred element of `size` under `parent` (the canvas when none).
    engine::RectTransform* Element(const std::string& name, glm::vec2 size = {100.0f, 100.0f},
                                   engine::Transform* parent = nullptr) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, parent ? parent : &canvas->GetTransform());
        rect->SetSizeDelta(size);
        return rect;
    }
    /// A label on a new element.
    engine::Text* Label(const std::string& name, engine::Transform* parent = nullptr) {
        return Element(name, {400.0f, 100.0f}, parent)->GetGameObject().AddComponent<engine::Text>();
    }
    /// An image on a new element.
    engine::UiImage* Image(const std::string& name, engine::Transform* parent = nullptr) {
        return Element(name, {100.0f, 100.0f}, parent)->GetGameObject().AddComponent<engine::UiImage>();
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace uigametest
