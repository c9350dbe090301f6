#pragma once
// A runtime with one canvas on the default 720 x 1280 screen (scale 1, so canvas units are
// screen pixels and the canvas centre is at (360, 640)), and a helper for fixed-size elements.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace uitest {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        canvas = engine::Canvas::Create("canvas");
    }
    void TearDown() override { engine::Log::SetQuiet(false); }

    engine::Transform* Root() const { return &canvas->GetTransform(); }

    /// A centre-anchored element with an image, its centre `offset` from the parent's centre.
    engine::UiImage* AddImage(const std::string& name, glm::vec2 offset, glm::vec2 size, engine::Transform* parent = nullptr) {
        engine::RectTransform* rt = engine::RectTransform::Create(name, parent ? parent : Root());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(offset);
        return rt->GetGameObject().AddComponent<engine::UiImage>();
    }

    engine::Runtime rt;
    engine::Canvas* canvas = nullptr;
};

/// The screen point at `offset` from the screen centre.
inline glm::vec2 FromCentre(float x, float y) { return {360.0f + x, 640.0f + y}; }

}  // namespace uitest
