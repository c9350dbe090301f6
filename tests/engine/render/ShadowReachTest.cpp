#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ShadowReach.h"

namespace {

using engine::Aabb;
using engine::PixelRect;
using engine::ShadowReach;

// A sun low in the south-west (long shadows), and the light-space matrix the shadow pass uses for it.
const glm::vec3 SunDirection = glm::normalize(glm::vec3(0.8f, -0.6f, 0.3f));

ShadowReach WithCasters(std::initializer_list<Aabb> casters, float margin = 0.05f) {
    ShadowReach reach;
    reach.Reset(glm::lookAt(glm::vec3(0.0f), SunDirection, glm::vec3(0, 1, 0)), SunDirection, margin);
    for (const Aabb& c : casters) reach.AddCaster(c);
    return reach;
}

// True when the ray from `p` toward the sun passes through `box`.
bool InShadowOf(const glm::vec3& p, const Aabb& box) {
    const glm::vec3 toSun = -SunDirection;
    float enter = 0.0f, leave = 1e9f;
    for (int a = 0; a < 3; ++a) {
        if (std::abs(toSun[a]) < 1e-6f) {
            if (p[a] < box.min[a] || p[a] > box.max[a]) return false;
            continue;
        }
        float t0 = (box.min[a] - p[a]) / toSun[a], t1 = (box.max[a] - p[a]) / toSun[a];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    return enter <= leave;
}

bool Holds(const std::vector<PixelRect>& rects, float x, float y) {
    for (const PixelRect& r : rects)
        if (x >= static_cast<float>(r.x) && x <= static_cast<float>(r.x + r.width) && y >= static_cast<float>(r.y) &&
            y <= static_cast<float>(r.y + r.height))
            return true;
    return false;
}

TEST(ShadowReachTest, OnlyWhatLiesDownTheSunsRaysFromACasterCanBeShadowed) {
    const Aabb box{{-1, 0, -1}, {1, 2, 1}};
    const ShadowReach reach = WithCasters({box});
    struct Case {
        const char* what;
        Aabb receiver;
        bool reached;
    };
    const glm::vec3 downRay = SunDirection * 3.0f;  // a point three units down a ray from the box's middle
    const Case cases[] = {
        {"the caster itself", box, true},
        {"a box down the rays", {glm::vec3(0, 1, 0) + downRay - 0.2f, glm::vec3(0, 1, 0) + downRay + 0.2f}, true},
        {"a box up the rays, toward the sun", {glm::vec3(0, 1, 0) - downRay - 0.2f, glm::vec3(0, 1, 0) - downRay + 0.2f}, false},
        {"a box far to one side", {{20, 0, -1}, {22, 2, 1}}, false},
        {"an empty box", Aabb{}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(reach.MayShadow(c.receiver), c.reached) << c.what;
    EXPECT_FALSE(WithCasters({}).MayShadow(box)) << "no casters";
}

TEST(ShadowReachTest, GroundRectanglesHoldEveryShadowedPixelOfTheSheet) {
    // A camera behind and above the road, looking down it, as the game's camera does.
    const int width = 360, height = 640;
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 6, -10), glm::vec3(0, 0, 20), glm::vec3(0, 1, 0));
    const glm::mat4 viewProj = glm::perspective(glm::radians(60.0f), float(width) / float(height), 0.3f, 500.0f) * view;
    const Aabb car{{-1, 0, 8}, {1, 1.5f, 12}};
    const Aabb pole{{-6, 0, 30}, {-5.6f, 8, 30.4f}};  // a tall thin caster: its shadow lies well away from its foot
    const Aabb hedge{{4, 0, -40}, {4.7f, 0.6f, 400}};           // runs past the camera and out of sight
    const Aabb nearBox{{-2, 0, -8}, {-1, 1, -7}};               // under the camera, its shadow partly behind it
    const ShadowReach reach = WithCasters({car, pole, hedge, nearBox});
    std::vector<PixelRect> rects;
    reach.GroundRects(viewProj, 0.0f, 0.0f, width, height, rects);
    ASSERT_FALSE(rects.empty());
    EXPECT_LE(static_cast<int>(rects.size()), ShadowReach::MaxGroundRects);

    // Every point of the sheet in view that a caster shadows projects into a rectangle.
    int shadowed = 0;
    long covered = 0;
    for (const PixelRect& r : rects) covered += r.Area();
    for (float x = -30.0f; x <= 30.0f; x += 0.25f)
        for (float z = -12.0f; z <= 120.0f; z += 0.25f) {
            const glm::vec3 p(x, 0.0f, z);
            if (!InShadowOf(p, car) && !InShadowOf(p, pole) && !InShadowOf(p, hedge) && !InShadowOf(p, nearBox)) continue;
            const glm::vec4 clip = viewProj * glm::vec4(p, 1.0f);
            if (clip.w <= 0.0f) continue;
            const glm::vec2 ndc = glm::vec2(clip) / clip.w;
            if (std::abs(ndc.x) > 1.0f || std::abs(ndc.y) > 1.0f || clip.z < -clip.w) continue;
            ++shadowed;
            const float px = (ndc.x * 0.5f + 0.5f) * width, py = (ndc.y * 0.5f + 0.5f) * height;
            EXPECT_TRUE(Holds(rects, px, py)) << "shadow at " << x << ", " << z << " (pixel " << px << ", " << py << ")";
            if (::testing::Test::HasFailure()) return;
        }
    EXPECT_GT(shadowed, 100);
    // The long hedge is cut into pieces: the rectangles leave most of the view without the lookup.
    // (About a fifth of it here; the hedge's own rectangle would take twice that.)
    EXPECT_LT(static_cast<double>(covered), 0.3 * width * height);
}

TEST(ShadowReachTest, ASunFromBelowTheSheetReachesAllOfIt) {
    ShadowReach reach;
    const glm::vec3 up(0.3f, 0.5f, 0.2f);
    reach.Reset(glm::lookAt(glm::vec3(0.0f), glm::normalize(up), glm::vec3(0, 1, 0)), up, 0.0f);
    reach.AddCaster(Aabb{{-1, 0, -1}, {1, 1, 1}});
    std::vector<PixelRect> rects;
    reach.GroundRects(glm::mat4(1.0f), 0.0f, 0.0f, 100, 50, rects);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].Area(), 100 * 50);
}

}  // namespace
