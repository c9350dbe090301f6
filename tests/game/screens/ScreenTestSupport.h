#pragma once
// The main scene as the game builds it, with small level scenes, run headless: frames, taps
// through the input pump, a record of the lifecycle events, and a look at how much of the
// screen the scene fader covers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/InputPump.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/content/MainSceneBuilder.h"
#include "game/content/MainSceneScreens.h"
#include "game/core/GameC.h"
#include "game/ui/SceneFaderContoller.h"

namespace screentest {

/// One event of the game controller as the test saw it.
struct Seen {
    std::string event;
    std::uint64_t frame;
    bool inputBlocked;  // the fader's block at the moment of the event
};

class ScreenTest : public gametest::GameTest {
protected:
    /// The main scene (with the fader `kind`) and `levels` level scenes of one root object each.
    void Build(SceneFaderAnimationKind kind = SceneFaderAnimationKind::BlackScreen, int levels = 3) {
        MainSceneSettings settings;
        settings.sceneFader = kind;
        std::vector<engine::SceneEntry> list{{"main", [settings](engine::Scene& s) { BuildMainScene(s, settings); }}};
        for (int i = 1; i <= levels; ++i)
            list.push_back({"level " + std::to_string(i), [](engine::Scene& s) { engine::GameObject::Create(s.Name()); }});
        rt.SetBuildList(std::move(list));
        engine::InputPump::Current();
        rt.LoadScene(0);
        game = GameC::Instance();
        fader = engine::FindObjectOfType<SceneFaderContoller>();
        game->OnShowFadeUI.Subscribe([this] { Note("OnShowFadeUI"); });
        game->OnLevelStartLoading.Subscribe([this](int level) { Note("OnLevelStartLoading(" + std::to_string(level) + ")"); });
        game->OnLevelLoaded.Subscribe([this](int scene) { Note("OnLevelLoaded(" + std::to_string(scene) + ")"); });
        game->OnLevelEnd.Subscribe([this](bool win) { Note(win ? "OnLevelEnd(true)" : "OnLevelEnd(false)"); });
    }
    void Note(const std::string& event) {
        seen.push_back({event, engine::Time::FrameCount(), fader && fader->IsInputBlocked()});
    }
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.event.rfind(prefix, 0) == 0; }));
    }
    /// Frames until `prefix` has been seen `times` times in all (at most `limit` frames).
    void RunUntil(const std::string& prefix, int times = 1, int limit = 400) {
        for (int i = 0; i < limit && Count(prefix) < times; ++i) Frames(1);
        ASSERT_GE(Count(prefix), times) << prefix << " never came";
    }
    /// Frames until the fader lets input through again (at most `limit` frames).
    void RunUntilUnblocked(int limit = 400) {
        for (int i = 0; i < limit && fader->IsInputBlocked(); ++i) Frames(1);
        ASSERT_FALSE(fader->IsInputBlocked()) << "the cover never went away";
    }
    /// The first level loaded and its cover gone.
    void StartPlaying(SceneFaderAnimationKind kind = SceneFaderAnimationKind::BlackScreen) {
        Build(kind);
        RunUntil("OnLevelLoaded");
        RunUntilUnblocked();
    }

    /// A press and release at `at` (screen pixels), in the next two frames.
    void Tap(glm::vec2 at) {
        engine::InputPump::Current().Push(engine::InputEvent::PointerDownAt(at));
        Frames(1);
        engine::InputPump::Current().Push(engine::InputEvent::PointerUpAt(at));
        Frames(1);
    }
    /// The screen point at the middle of an element (after the last layout pass).
    static glm::vec2 CentreOf(const engine::Component& element) {
        auto* rect = dynamic_cast<engine::RectTransform*>(&element.GetTransform());
        const auto corners = rect->WorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    /// The share of sample points across the screen that the fader's graphics cover with at
    /// least `alpha` (drawn alpha: the graphic's, its tint's and its canvas groups').
    double CoveredShare(float alpha) const {
        auto* canvas = fader->GetComponent<engine::Canvas>();
        canvas->UpdateLayout();
        int covered = 0, total = 0;
        for (int iy = 0; iy < 12; ++iy) {
            for (int ix = 0; ix < 8; ++ix) {
                const glm::vec2 p{(static_cast<float>(ix) + 0.5f) * 720.0f / 8.0f, (static_cast<float>(iy) + 0.5f) * 1280.0f / 12.0f};
                float best = 0.0f;
                engine::WalkCanvas(*canvas, [&](const engine::CanvasElement& e) {
                    if (!e.rect->ContainsScreenPoint(p) || !InsideFill(*e.graphic, *e.rect, p)) return;
                    best = std::max(best, e.graphic->Color().a * e.graphic->TintColor().a * e.group.alpha);
                });
                covered += best >= alpha;
                ++total;
            }
        }
        return static_cast<double>(covered) / total;
    }

    GameC* game = nullptr;
    SceneFaderContoller* fader = nullptr;
    std::vector<Seen> seen;

private:
    // For a horizontally filled image, whether `p` lies in its filled part.
    static bool InsideFill(const engine::Graphic& graphic, const engine::RectTransform& rect, glm::vec2 p) {
        auto* image = dynamic_cast<const engine::UiImage*>(&graphic);
        if (!image || image->Type() != engine::ImageType::Filled) return true;
        const auto corners = rect.WorldCorners();
        const float width = corners[2].x - corners[0].x;
        const float fromLeft = (p.x - corners[0].x) / width;
        const float share = image->FillOrigin() == static_cast<int>(engine::OriginHorizontal::Left) ? fromLeft : 1.0f - fromLeft;
        return share <= image->FillAmount();
    }
};

}  // namespace screentest
