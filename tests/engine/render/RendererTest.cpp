// Pixel probes of frames drawn headless: small scenes with unlit colours where exact values
// can be predicted, so each test points at one stage of the renderer.

#include <GL/glew.h>

#include <cmath>

#include "HeadlessGl.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "TestScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Texture.h"

namespace rendertest {
namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;

class RendererTest : public HeadlessGl {
protected:
    // By default the camera stands 10 units in front of the origin and looks along +z, so a
    // smaller z is nearer. The black background makes a pixel that nothing covers read as 0, 0, 0.
    engine::Camera* MakeCamera(glm::vec3 at = {0, 0, -10}, glm::vec3 lookAt = {0, 0, 0}) {
        GameObject* go = GameObject::Create("camera");
        go->GetTransform().SetPosition(at);
        go->GetTransform().LookAt(lookAt);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->SetClearFlags(engine::CameraClear::SolidColor);
        cam->SetBackgroundColor({0, 0, 0, 1});
        return cam;
    }
    // The mesh may be shared between calls, but the material is created for each call. Unlit is
    // the default because the colour given here then arrives in the frame unchanged, unless fog or
    // a pass alters it.
    MeshRenderer* Object(std::shared_ptr<engine::Mesh> mesh, glm::vec3 at, glm::vec4 color,
                         engine::ShaderKind shader = engine::ShaderKind::Unlit) {
        GameObject* go = GameObject::Create("object");
        go->GetTransform().SetPosition(at);
        return go->AddComponent<MeshRenderer>(std::move(mesh), Material::Create(shader, color));
    }
    // The pixel under a world point, as the camera projects it.
    glm::ivec3 PixelOf(const engine::Image& frame, const engine::Camera& cam, glm::vec3 world) {
        const glm::vec3 s = cam.WorldToScreenPoint(world);
        const int x = static_cast<int>(s.x);
        // Screen points count y upward from the bottom edge while image rows count downward from
        // the top: s.y = 0.5 lies in the last row, Height - 1.
        const int y = Height - 1 - static_cast<int>(s.y);
        EXPECT_TRUE(x >= 0 && x < frame.width && y >= 0 && y < frame.height) << "point off screen";
        // EXPECT_TRUE records a failure but carries on, so the range is tested again here to keep
        // PixelAt inside the image. The test has already failed when the -1 comes back.
        return x >= 0 && x < frame.width && y >= 0 && y < frame.height ? PixelAt(frame, x, y) : glm::ivec3(-1);
    }
};

void ExpectNear(glm::ivec3 actual, glm::ivec3 expected, int tolerance, const char* what) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << what << " channel " << c;
}

TEST_F(RendererTest, ObjectsAppearWhereTheCameraProjectsThem) {
    engine::Camera* cam = MakeCamera();
    // The box is off the centre on both axes, so a picture flipped in x or in y would move it to
    // one of the two spots that are probed for black.
    Object(engine::Shapes::Box({1, 1, 1}), {2, 3, 0}, {1, 0, 0, 1});
    const engine::Image frame = Frames();
    ASSERT_EQ(frame.width, Width);
    ASSERT_EQ(frame.height, Height);
    ExpectNear(PixelOf(frame, *cam, {2, 3, 0}), {255, 0, 0}, 1, "the box");
    // The same spot mirrored left-right and top-bottom stays empty.
    ExpectNear(PixelOf(frame, *cam, {-2, 3, 0}), {0, 0, 0}, 1, "left of the centre");
    ExpectNear(PixelOf(frame, *cam, {2, -3, 0}), {0, 0, 0}, 1, "below the centre");
}

TEST_F(RendererTest, MirroredObjectsKeepTheirOutsideFacingOut) {
    // Lit by a sun behind the camera: the near face is bright, the inside of the far face dark.
    engine::Camera* cam = MakeCamera();
    MeshRenderer* box = Object(engine::Shapes::Box({1, 1, 1}), {0, 0, 0}, {1, 1, 1, 1}, engine::ShaderKind::Lit);
    // A negative scale on one axis reverses the winding of the triangles. Unless the renderer
    // allows for that, culling takes the near faces away and shows the inside of the far one. The
    // stretched box reaches from x = -1 to 1, so the probe at 0.7 lies beyond the 0.5 of an
    // unscaled box.
    box->GetTransform().SetLocalScale({-2, 1, 1});
    auto* sun = GameObject::Create("sun")->AddComponent<engine::Light>();
    sun->SetColor({1, 1, 1, 1});
    // Without ambient light the sun alone brightens a face, so one that is turned away from it
    // reads as black and cannot pass for the front.
    engine::RenderSettings::SetAmbientLight({0, 0, 0, 1});
    ExpectNear(PixelOf(Frames(), *cam, {0.7f, 0, 0}), {255, 255, 255}, 1, "mirrored box front");
}

TEST_F(RendererTest, SwitchedOffOrMaskedThingsDrawNothing) {
    struct Case {
        const char* what;
        void (*apply)(MeshRenderer&, engine::Camera&);
    };
    const Case cases[] = {
        {"renderer disabled", [](MeshRenderer& r, engine::Camera&) { r.SetEnabled(false); }},
        {"object inactive", [](MeshRenderer& r, engine::Camera&) { r.GetGameObject().SetActive(false); }},
        {"layer not in the culling mask",
         [](MeshRenderer& r, engine::Camera& c) {
             // Bit n of the culling mask stands for layer n: clearing bit 5 hides this object and
             // keeps the other layers visible.
             r.GetGameObject().SetLayer(5);
             c.SetCullingMask(~(1u << 5));
         }},
        {"camera disabled", [](MeshRenderer&, engine::Camera& c) { c.SetEnabled(false); }},
    };
    engine::Camera* cam = MakeCamera();
    MeshRenderer* box = Object(engine::Shapes::Box({2, 2, 2}), {0, 0, 0}, {0, 1, 0, 1});
    ExpectNear(PixelOf(Frames(), *cam, {0, 0, 0}), {0, 255, 0}, 1, "drawn before the change");
    for (const Case& c : cases) {
        c.apply(*box, *cam);
        ExpectNear(PixelOf(Frames(), *cam, {0, 0, 0}), {0, 0, 0}, 1, c.what);
        // Everything is put back after each case, whichever of the switches it used. Otherwise the
        // renderer disabled by the first case would keep the frame black, and the later cases
        // would pass without testing anything.
        box->SetEnabled(true);
        box->GetGameObject().SetActive(true);
        box->GetGameObject().SetLayer(0);
        cam->SetCullingMask(~0u);
        cam->SetEnabled(true);
    }
}

TEST_F(RendererTest, ALaterCameraWithDepthOnlyClearDrawsOverTheFirst) {
    engine::Camera* world = MakeCamera();
    engine::Camera* overlayCam = MakeCamera();
    overlayCam->SetDepth(1.0f);
    // The second camera keeps the colours of the first but starts with fresh depth. The blue box
    // is 8 units away and the yellow one 15, so with the old depth kept the blue box would hide
    // the yellow one.
    overlayCam->SetClearFlags(engine::CameraClear::DepthOnly);
    // The two masks are complements: layer 3 belongs to the second camera and the other layers to
    // the first, so neither object is drawn twice.
    overlayCam->SetCullingMask(1u << 3);
    world->SetCullingMask(~(1u << 3));
    Object(engine::Shapes::Box({4, 4, 1}), {0, 0, -2}, {0, 0, 1, 1});  // nearer, but only the first camera sees it
    MeshRenderer* far = Object(engine::Shapes::Box({1, 1, 1}), {0, 0, 5}, {1, 1, 0, 1});
    far->GetGameObject().SetLayer(3);
    const engine::Image frame = Frames();
    ExpectNear(PixelOf(frame, *world, {0, 0, 5}), {255, 255, 0}, 1, "second camera's object on top");
    ExpectNear(PixelOf(frame, *world, {1.5f, 1.5f, -2}), {0, 0, 255}, 1, "first camera's object around it");
}

TEST_F(RendererTest, FogBlendsTowardItsColourByEachModesFormula) {
    struct Case {
        engine::FogMode mode;
        float density, start, end;
        double visible;  // share of the surface colour left at distance 40
    };
    // At distance 40 the linear case leaves (70 - 40) / (70 - 10) = 0.5 of the surface, the
    // exponential one exp(-0.8), about 0.449, and the squared one exp(-0.64), about 0.527. In 8
    // bits these are 128, 115 and 134, far enough apart that a mixed-up formula fails the
    // tolerance of 2.
    const Case cases[] = {
        {engine::FogMode::Linear, 0.0f, 10.0f, 70.0f, 30.0 / 60.0},
        {engine::FogMode::Exponential, 0.02f, 0, 0, std::exp(-0.02 * 40.0)},
        {engine::FogMode::ExponentialSquared, 0.02f, 0, 0, std::exp(-(0.02 * 40.0) * (0.02 * 40.0))},
    };
    // The probed point lies on the view axis, so its depth and its straight distance are both 40
    // and the expected values hold for either measure.
    engine::Camera* cam = MakeCamera({0, 0, -40}, {0, 0, 0});
    Object(engine::Shapes::Quad(4, 4), {0, 0, 0}, {1, 1, 1, 1});
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor({1, 0, 0, 1});
    for (const Case& c : cases) {
        engine::RenderSettings::SetFogMode(c.mode);
        engine::RenderSettings::SetFogDensity(c.density);
        engine::RenderSettings::SetFogStartDistance(c.start);
        engine::RenderSettings::SetFogEndDistance(c.end);
        const int expected = static_cast<int>(std::lround(255.0 * c.visible));
        // Surface and fog both have full red, so red stays at 255 whatever the blend. Green and
        // blue are zero in the fog and therefore show the visible share directly.
        ExpectNear(PixelOf(Frames(), *cam, {0, 0, 0}), {255, expected, expected}, 2, "fogged quad");
    }
}

TEST_F(RendererTest, ShadowsDarkenTowardTheShadowColourButNoFurther) {
    MakeCamera({0, 12, -6}, {0, 0, 0});
    engine::Camera* cam = engine::Camera::Main();
    Object(engine::Shapes::Plane(30, 30), {0, 0, 0}, {1, 1, 1, 1}, engine::ShaderKind::Lit);
    Object(engine::Shapes::Box({3, 0.5f, 3}), {0, 4, 0}, {1, 1, 1, 1}, engine::ShaderKind::Lit);
    GameObject* sunObject = GameObject::Create("sun");
    sunObject->GetTransform().SetEulerAngles({90, 0, 0});  // straight down
    auto* sun = sunObject->AddComponent<engine::Light>();
    sun->SetColor({1, 1, 1, 1});
    sun->SetIntensity(0.6f);
    // The sun meets the ground head-on, so lit ground gets 0.2 + 0.6 = 0.8, which is 204. Ambient
    // light alone would give 51, darker than the shadow colour in each channel; reading 77, 89,
    // 128 (0.3, 0.35 and 0.5 of 255) shows that the shadow colour is the floor.
    engine::RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
    engine::RenderSettings::SetSubtractiveShadowColor({0.3f, 0.35f, 0.5f, 1});
    // The box hangs between y = 3.75 and 4.25 with its near edge at z = -1.5. The line of sight
    // from the camera to this point passes those heights at z = -1.875 to -2.125, just in front of
    // the box, so the ground beneath it is visible.
    const glm::vec3 underBox(0, 0, 0);
    // With the sun straight overhead the shadow is as large as the box, 1.5 units to each side of
    // the origin, and this point is well outside it.
    const glm::vec3 inTheOpen(3, 0, -3);

    sun->SetShadows(engine::LightShadows::None);
    const engine::Image none = Frames();
    ExpectNear(PixelOf(none, *cam, underBox), {204, 204, 204}, 2, "no shadows: ambient + sun");
    // Soft comes last and stays set after the loop. The limit checks below need that: a sun left
    // on Hard would give the Hard limit nothing to lower.
    for (engine::LightShadows mode : {engine::LightShadows::Hard, engine::LightShadows::Soft}) {
        sun->SetShadows(mode);
        const engine::Image frame = Frames();
        ExpectNear(PixelOf(frame, *cam, inTheOpen), {204, 204, 204}, 2, "lit ground");
        ExpectNear(PixelOf(frame, *cam, underBox), {77, 89, 128}, 2, "shadowed ground takes the shadow colour");
    }
    // A quality level caps what the sun casts: hard still shadows, none draws no map at all.
    engine::RenderPipeline::SetShadowLimit(engine::LightShadows::Hard);
    ExpectNear(PixelOf(Frames(), *cam, underBox), {77, 89, 128}, 2, "soft sun capped to hard");
    engine::RenderPipeline::SetShadowLimit(engine::LightShadows::None);
    ExpectNear(PixelOf(Frames(), *cam, underBox), {204, 204, 204}, 2, "soft sun capped to none");
    EXPECT_EQ(GetRenderer().Stats().shadowMapSize, 0);
    EXPECT_EQ(GetRenderer().Stats().shadowCasters, 0);
}

// The ground only takes shadows: it stays out of the map, and drawing it after what stands on
// it must not show through.
TEST_F(RendererTest, GroundIsDrawnLastAndCastsNoShadow) {
    MakeCamera({0, 12, -6}, {0, 0, 0});
    engine::Camera* cam = engine::Camera::Main();
    Object(engine::Shapes::Plane(30, 30), {0, 0, 0}, {0, 0, 1, 1});
    Object(engine::Shapes::Box({2, 2, 2}), {0, 1, 0}, {1, 0, 0, 1}, engine::ShaderKind::Lit);
    // A platform sunk halfway into the ground (as the finish is) reaches below it: the ground is still ground.
    Object(engine::Shapes::Box({4, 1, 4}), {-9, -0.4f, 9}, {0, 1, 0, 1}, engine::ShaderKind::Lit);
    GameObject* sunObject = GameObject::Create("sun");
    sunObject->GetTransform().SetEulerAngles({90, 0, 0});
    sunObject->AddComponent<engine::Light>()->SetShadows(engine::LightShadows::Soft);
    const engine::Image frame = Frames();
    // The platform spans y = -0.9 to 0.1, so it dips below the sheet without lying wholly under
    // it. If that were enough to stop the sheet from being ground, the sheet would be counted as a
    // third caster.
    EXPECT_EQ(GetRenderer().Stats().shadowCasters, 2) << "the box and the platform cast, the ground does not";
    const glm::ivec3 top = PixelOf(frame, *cam, {0, 2, 0});
    EXPECT_GT(top.r, 100);
    // The ground is pure blue and the red box has no blue at all, so any blue here can only come
    // from the ground. The check is exact for that reason, while the red depends on the lighting
    // and only has to exceed 100.
    EXPECT_EQ(top.b, 0) << "the ground drawn later shows through the box";
    ExpectNear(PixelOf(frame, *cam, {3, 0, -3}), {0, 0, 255}, 1, "open ground");
}

// The ground out of every shadow is lit once on the CPU: it must look exactly as the same sheet
// lit per pixel, which it is once something lies wholly under it (then it is not ground).
TEST_F(RendererTest, GroundLitOnceMatchesGroundLitPerPixel) {
    MakeCamera({2, 9, -8}, {0, 0, 2});
    GameObject* sunObject = GameObject::Create("sun");
    sunObject->GetTransform().SetEulerAngles({50, -35, 0});
    auto* sun = sunObject->AddComponent<engine::Light>();
    sun->SetColor({1, 0.9f, 0.8f, 1});
    sun->SetIntensity(0.7f);
    sun->SetShadows(engine::LightShadows::None);
    engine::RenderSettings::SetAmbientLight({0.25f, 0.3f, 0.35f, 1});
    // Turned and squashed, so that the normal matrix and its normalising count.
    MeshRenderer* sheet = Object(engine::Shapes::Plane(30, 30), {0, 0, 0}, {0.7f, 0.55f, 0.4f, 1}, engine::ShaderKind::Lit);
    sheet->GetTransform().SetEulerAngles({0, 20, 0});
    sheet->GetTransform().SetLocalScale({1.5f, 0.3f, 0.8f});
    std::vector<std::uint8_t> checker;
    // Sixteen texels of four bytes fill the 4 by 4 texture. Red is 90 where i divides by 3 and 200
    // elsewhere, green is 60 for even i and 240 for odd: texel 0 is 90, 60, 130 and texel 1 is
    // 200, 240, 130. Neighbours in a row therefore differ, and a shifted texture coordinate would
    // show.
    for (int i = 0; i < 16; ++i)
        for (std::uint8_t v : {std::uint8_t(i % 3 ? 200 : 90), std::uint8_t(i % 2 ? 240 : 60), std::uint8_t(130), std::uint8_t(255)})
            checker.push_back(v);
    const auto texture = std::make_shared<engine::Texture>(4, 4, checker);
    // Fifty units down and covered by the opaque sheet, this box adds nothing to the picture.
    // Switching it on and off only changes whether the sheet counts as ground.
    GameObject& under = Object(engine::Shapes::Box({1, 1, 1}), {0, -50, 0}, {1, 1, 1, 1})->GetGameObject();
    struct Case {
        const char* what;
        bool fog;
        bool textured;
    } cases[] = {{"plain", false, false}, {"fogged", true, false}, {"textured and fogged", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RenderSettings::SetFog(c.fog);
        engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
        engine::RenderSettings::SetFogStartDistance(4.0f);
        engine::RenderSettings::SetFogEndDistance(30.0f);
        sheet->Material()->SetMainTexture(c.textured ? texture : nullptr);
        under.SetActive(false);
        const engine::Image once = Frames();
        // The counter proves which path drew the frame. Without this check and its counterpart
        // below, the test could compare one path with itself and pass.
        EXPECT_GT(GetRenderer().Stats().sheetsLitOnce, 0);
        under.SetActive(true);
        const engine::Image perPixel = Frames();
        EXPECT_EQ(GetRenderer().Stats().sheetsLitOnce, 0) << "with a box under it the sheet is not ground";
        // The loop below indexes both images by the size of the first, so a difference in size has
        // to end the test here.
        ASSERT_EQ(once.rgba.size(), perPixel.rgba.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < once.rgba.size(); ++i) differing += once.rgba[i] != perPixel.rgba[i];
        EXPECT_EQ(differing, 0u);
        // Two black frames would match as well, so one pixel near the bottom edge has to show the
        // sheet.
        EXPECT_NE(PixelAt(once, Width / 2, Height - 4), glm::ivec3(0)) << "the sheet fills the view";
    }
}

// Warming up draws with every program, but none of it may reach a frame.
TEST_F(RendererTest, WarmingUpLeavesNoTrace) {
    engine::Camera* cam = MakeCamera();
    Object(engine::Shapes::Box({2, 2, 2}), {0, 0, 0}, {1, 0, 1, 1});
    const engine::Image before = Frames();
    // Every program it builds must compile: one that does not leaves its state cold.
    int problems = 0;
    // Each message of level Warning or above adds one. The sink holds a reference to the local
    // counter, so it has to be taken out again before the test returns.
    engine::Log::SetSink([&](engine::LogLevel level, const std::string&) { problems += level >= engine::LogLevel::Warning; });
    GetRenderer().Warm();
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(problems, 0);
    const engine::Image warmed = LastFrame();
    // The magenta box covered this pixel in the frame before, so black means that the image really
    // was cleared and not merely left alone.
    EXPECT_EQ(PixelAt(warmed, Width / 2, Height / 2), glm::ivec3(0)) << "the warm-up's own triangle is cleared away";
    const engine::Image after = Frames();
    EXPECT_EQ(after.rgba, before.rgba);
    ExpectNear(PixelOf(after, *cam, {0, 0, 0}), {255, 0, 255}, 1, "box");
}

// Copies of one mesh draw in one batch each (opaque, see-through) with their own placement,
// colour and emission, and look exactly as copies of separate meshes do.
TEST_F(RendererTest, CopiesOfOneMeshDrawTogetherAndLookAsSeparateMeshesDo) {
    MakeCamera();
    auto* sun = GameObject::Create("sun")->AddComponent<engine::Light>();
    sun->SetColor({1, 1, 1, 1});
    sun->GetTransform().SetRotation(glm::quat(glm::vec3(glm::radians(30.0f), glm::radians(20.0f), 0.0f)));
    engine::RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
    struct Copy {
        glm::vec3 at;
        glm::vec4 color;
        glm::vec3 scale;
        glm::vec4 glow;  // the see-through ones go without (a program of its own)
    };
    const Copy copies[] = {{{-3, 2, 0}, {1, 0, 0, 1}, {1, 1, 1}, {0.3f, 0, 0, 1}},
                           {{-1, 2, 0}, {0, 1, 0, 1}, {1, 2, 1}, {0, 0.2f, 0.1f, 1}},
                           {{1, 2, 0}, {0, 0, 1, 1}, {1, 1, 1}, {0.1f, 0.1f, 0, 1}},
                           {{3, 2, 0}, {1, 1, 1, 1}, {1, 1, 1}, {0.2f, 0, 0.2f, 1}},
                           {{-3, -2, 0}, {1, 0, 0, 0.5f}, {1, 1, 1}, {0, 0, 0, 1}},
                           {{-1, -2, 0}, {0, 1, 0, 0.5f}, {1, 1, 2}, {0, 0, 0, 1}},
                           {{1, -2, 0}, {0, 0, 1, 0.5f}, {1, 1, 1}, {0, 0, 0, 1}},
                           {{3, -2, 0}, {1, 1, 1, 0.5f}, {1, 1, 1}, {0, 0, 0, 1}}};
    // How the copies get their meshes: one shared, a separate one each (boxes the renderer does
    // not know for stretched unit boxes), or boxes built at each copy's size with no scale.
    enum class Meshes { Shared, Separate, Sized };
    // Builds all the copies, draws one frame and returns the image with its number of draw calls.
    // The copies are switched off before returning, so the next call shows only its own set under
    // the same camera and sun.
    auto place = [&](Meshes meshes) {
        const std::shared_ptr<engine::Mesh> shared = engine::Shapes::Box({1, 1, 1});
        std::vector<GameObject*> made;
        for (const Copy& c : copies) {
            std::shared_ptr<engine::Mesh> mesh = shared;
            if (meshes == Meshes::Separate) {
                mesh = engine::Shapes::Box({1, 1, 1});
                mesh->SetTriangles(std::vector<std::uint32_t>(mesh->Indices()));  // forgets that it is a stretched unit box
            }
            if (meshes == Meshes::Sized) mesh = engine::Shapes::Box(c.scale);
            MeshRenderer* r = Object(mesh, c.at, c.color, engine::ShaderKind::Lit);
            // Sized boxes already carry the size in their vertices, and scaling them again would
            // double the effect: Box({1, 2, 1}) without a scale takes up the same space as a unit
            // box scaled by {1, 2, 1}.
            if (meshes != Meshes::Sized) r->GetTransform().SetLocalScale(c.scale);
            r->GetTransform().SetRotation(glm::quat(glm::vec3(0.4f, c.at.x * 0.2f, 0.0f)));
            if (c.color.a < 1.0f) r->Material()->SetBlend(engine::BlendMode::Transparent);
            r->Material()->SetEmissionColor(c.glow);
            made.push_back(&r->GetGameObject());
        }
        const engine::Image frame = Frames();
        // The counter describes the latest frame, so it is read before anything else is drawn.
        const int draws = GetRenderer().Stats().drawCalls;
        for (GameObject* go : made) go->SetActive(false);
        return std::make_pair(frame, draws);
    };
    const auto [separate, separateDraws] = place(Meshes::Separate);
    const auto [together, togetherDraws] = place(Meshes::Shared);
    EXPECT_EQ(together.rgba, separate.rgba);
    // With all copies switched off this draws the bare scene. It rules out that the two images
    // above agree only because both are empty.
    EXPECT_NE(together.rgba, Frames().rgba) << "the copies show";
    // Separate meshes need 4 + 4 draws and shared ones 1 + 1, which makes a difference of 6.
    // Comparing the two counts cancels whatever else a frame draws.
    EXPECT_EQ(separateDraws - togetherDraws, 6) << "one draw for the four opaque copies, one for the four see-through ones";
    // Boxes of different sizes are stretched copies of one unit box: they batch as well.
    const auto [sized, sizedDraws] = place(Meshes::Sized);
    EXPECT_EQ(sizedDraws, togetherDraws);
    std::size_t differing = 0;
    // A channel may be off by one step here, whereas shared and separate unit boxes have to agree
    // byte for byte.
    for (std::size_t i = 0; i < sized.rgba.size(); ++i) differing += std::abs(int(sized.rgba[i]) - int(separate.rgba[i])) > 1;
    EXPECT_EQ(differing, 0u);
}

// Handing the driver the frame in parts is only about when it works: not one pixel may differ.
TEST_F(RendererTest, AFrameHandedOverInPartsLooksTheSameAsAWholeOne) {
    BuildTestScene();
    // One frame runs with time moving before the clock is stopped. Both compared frames then show
    // the same moment of the scene.
    Frames();
    engine::Time::SetTimeScale(0.0f);  // the sparks hold still
    GetRenderer().SetSubmitInterval(0);
    const engine::Image whole = Frames();
    EXPECT_EQ(GetRenderer().Stats().submittedParts, 0);
    GetRenderer().SetSubmitInterval(1);
    const engine::Image parts = Frames();
    engine::Time::SetTimeScale(1.0f);
    // An empty frame would satisfy the next check with zero parts for zero draws. At interval 1
    // each draw call is handed over as a part of its own.
    EXPECT_GT(GetRenderer().Stats().drawCalls, 5);
    EXPECT_EQ(GetRenderer().Stats().submittedParts, GetRenderer().Stats().drawCalls);
    EXPECT_EQ(parts.rgba, whole.rgba);
}

TEST_F(RendererTest, RenderScaleShrinksTheSceneImageButNotTheFrame) {
    engine::Camera* cam = MakeCamera();
    Object(engine::Shapes::Box({2, 2, 2}), {0, 0, 0}, {1, 0, 1, 1});
    engine::RenderPipeline::SetRenderScale(0.5f);
    const engine::Image frame = Frames();
    EXPECT_EQ(GetRenderer().Stats().sceneWidth, Width / 2);
    EXPECT_EQ(GetRenderer().Stats().sceneHeight, Height / 2);
    EXPECT_EQ(frame.width, Width);
    ExpectNear(PixelOf(frame, *cam, {0, 0, 0}), {255, 0, 255}, 2, "upscaled box");
    // Half scale reaches the screen by a blit, other scales by the filtered stretch: the same box.
    engine::RenderPipeline::SetRenderScale(0.75f);
    ExpectNear(PixelOf(Frames(), *cam, {0, 0, 0}), {255, 0, 255}, 2, "box stretched from three quarters");
    // The frame from the line before is probed again without drawing a new one. The box ends 1
    // unit from the centre, so 2, 2 is background.
    ExpectNear(PixelOf(LastFrame(), *cam, {2, 2, 0}), {0, 0, 0}, 2, "background stretched from three quarters");
    // The setter clamps instead of rejecting: 7 reads back as 2.
    engine::RenderPipeline::SetRenderScale(7.0f);
    EXPECT_FLOAT_EQ(engine::RenderPipeline::RenderScale(), 2.0f);
}

TEST_F(RendererTest, ChromaticAberrationSplitsColoursOnlyWhenOn) {
    MakeCamera();
    Object(engine::Shapes::Box({6, 40, 1}), {-6, 0, 0}, {1, 1, 1, 1});  // a hard white edge left of the centre
    // White, black and the greys between them have equal red and blue, so a gap of more than 40
    // appears only where the channels have been moved apart.
    auto splitPixels = [](const engine::Image& image) {
        int count = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (std::abs(int(image.At(x, y)[0]) - int(image.At(x, y)[2])) > 40) ++count;
        return count;
    };
    EXPECT_EQ(splitPixels(Frames()), 0);
    engine::PostProcessing::SetChromaticAberration(1.0f);
    // The edge is taller than the view and crosses each row, so the count has to exceed one split
    // pixel per row on average.
    EXPECT_GT(splitPixels(Frames()), Height);
    engine::PostProcessing::SetChromaticAberration(-3.0f);
    EXPECT_EQ(engine::PostProcessing::ChromaticAberration(), 0.0f);
}

TEST_F(RendererTest, AnActiveExtraPassShowsHiddenLayersThroughWalls) {
    engine::Camera* cam = MakeCamera();
    Object(engine::Shapes::Box({6, 6, 0.5f}), {0, 0, 0}, {0.5f, 0.5f, 0.5f, 1});
    MeshRenderer* hidden = Object(engine::Shapes::Box({1, 1, 1}), {0, 0, 4}, {1, 0, 0, 1});
    hidden->GetGameObject().SetLayer(8);
    engine::ExtraPass silhouette;
    silhouette.name = "Silhouette";
    silhouette.layerMask = 1u << 8;
    silhouette.color = {0, 1, 0, 1};
    // Greater passes only where the object lies behind the depth already drawn, which is the part
    // of it the wall hides. The pass paints in its own green, so the box's own red would show up
    // as a failure.
    silhouette.depthTest = engine::PassDepthTest::Greater;
    engine::RenderPipeline::AddPass(silhouette);
    ExpectNear(PixelOf(Frames(), *cam, {0, 0, 0}), {0, 255, 0}, 1, "silhouette through the wall");
    ExpectNear(PixelOf(LastFrame(), *cam, {2, 2, 0}), {128, 128, 128}, 1, "wall elsewhere");
    engine::RenderPipeline::SetAllPassesActive(false);
    ExpectNear(PixelOf(Frames(), *cam, {0, 0, 0}), {128, 128, 128}, 1, "pass off");
}

TEST_F(RendererTest, MeshChangesAfterTheFirstDrawAreUploadedAgain) {
    engine::Camera* cam = MakeCamera();
    MeshRenderer* r = Object(engine::Shapes::Quad(1, 1), {0, 0, 0}, {1, 1, 1, 1});
    ExpectNear(PixelOf(Frames(), *cam, {0, 0, 0}), {255, 255, 255}, 1, "first upload");
    // This is a copy by value that only supplies vertex data. The mesh that has already been drawn
    // is changed through r->Mesh() below.
    auto moved = *engine::Shapes::Quad(1, 1);
    std::vector<glm::vec3> positions = moved.Positions();
    // The quad reaches 0.5 to each side, so after a shift of 3 the old and new places do not
    // overlap and each probe tells them apart.
    for (glm::vec3& p : positions) p.x += 3.0f;
    // Number and order of the vertices stay the same, so the triangle indices already in the mesh
    // still fit.
    r->Mesh()->SetVertices(positions, moved.Normals(), moved.Uvs());
    const engine::Image frame = Frames();
    ExpectNear(PixelOf(frame, *cam, {0, 0, 0}), {0, 0, 0}, 1, "old place");
    ExpectNear(PixelOf(frame, *cam, {3, 0, 0}), {255, 255, 255}, 1, "new place");
}

TEST_F(RendererTest, OverlaysDrawAfterTheSceneInTheirOrder) {
    struct Corner : engine::RenderOverlay {
        Corner(int order, glm::vec3 color, std::vector<int>& calls) : order(order), color(color), calls(calls) {}
        int OverlayOrder() const override { return order; }
        void DrawOverlay(const engine::OverlayContext& context) override {
            calls.push_back(order);
            glEnable(GL_SCISSOR_TEST);
            // The scissor rectangle counts from the bottom-left corner of the window, hence height
            // - 20 for the top; PixelAt(frame, 5, 5) counts from the top and lands inside it.
            glScissor(0, context.height - 20, 20, 20);  // the top-left corner
            glClearColor(color.r, color.g, color.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            // The scissor test is context state: left on, it would confine later drawing to this
            // corner.
            glDisable(GL_SCISSOR_TEST);
        }
        int order;
        glm::vec3 color;
        std::vector<int>& calls;
    };
    MakeCamera()->SetBackgroundColor({0, 0, 1, 1});
    std::vector<int> calls;
    Corner top(100, {1, 1, 0}, calls);
    Corner bottom(0, {1, 0, 1}, calls);
    // The overlay with the higher order is added first, so the expected 0, 100 can only come from
    // sorting. Both paint the same corner, and the colour left there belongs to the one drawn
    // last.
    engine::AddRenderOverlay(&top);
    engine::AddRenderOverlay(&bottom);
    const engine::Image frame = Frames();
    // The overlays are locals registered by address, so they must be removed before they go out of
    // scope.
    engine::RemoveRenderOverlay(&top);
    engine::RemoveRenderOverlay(&bottom);
    EXPECT_EQ(calls, (std::vector<int>{0, 100}));
    ExpectNear(PixelAt(frame, 5, 5), {255, 255, 0}, 1, "the later overlay");
    ExpectNear(PixelAt(frame, 50, 50), {0, 0, 255}, 1, "the scene");
    Frames();
    EXPECT_EQ(calls.size(), 2u) << "removed overlays are not drawn";
}

TEST_F(RendererTest, StretchedParticlesGrowWithVelocityScale) {
    MakeCamera({10, 0, 0}, {0, 0, 0});
    GameObject* fx = GameObject::Create("fx");
    fx->GetTransform().SetEulerAngles({-90, 0, 0});  // emit upward, across the camera's view
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    // With no continuous emission, the single Emit(1) below is the only particle. Zero angle and
    // radius fix its start and direction, and ten seconds of life keep it present in both frames.
    ps->SetRateOverTime(0);
    ps->SetStartSpeed(10.0f);
    ps->SetShapeAngle(0.0f);
    ps->SetShapeRadius(0.0f);
    ps->SetStartSize(0.3f);
    ps->SetStartLifetime(10.0f);
    auto* look = fx->AddComponent<engine::ParticleSystemRenderer>();
    look->SetRenderMode(engine::ParticleRenderMode::StretchedBillboard);
    look->SetLengthScale(1.0f);
    ps->Emit(1);
    auto litPixels = [](const engine::Image& image) {
        int count = 0;
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) count += image.rgba[i] > 20 ? 1 : 0;
        return count;
    };
    look->SetVelocityScale(0.0f);
    const int shortOne = litPixels(Frames());
    look->SetVelocityScale(0.3f);
    const int longOne = litPixels(Frames());
    EXPECT_GT(shortOne, 0);
    // At speed 10 a velocity scale of 0.3 adds 3 units to a particle 0.3 long, about eleven times
    // its length. Asking for more than five times the pixels leaves room for soft edges.
    EXPECT_GT(longOne, shortOne * 5) << "3 units of stretch over a 0.3 unit particle";
}

TEST_F(RendererTest, TextLabelsDrawTheirGlyphs) {
    engine::Camera* cam = MakeCamera();
    GameObject* go = GameObject::Create("label");
    auto* label = go->AddComponent<engine::TextLabel>("WWWW");
    label->SetFontSize(2.0f);
    label->SetColor({1, 1, 0, 1});
    // Counts clearly yellow pixels only, so faint ones at the edges of the glyphs are left out.
    auto yellowPixels = [](const engine::Image& image) {
        int count = 0;
        for (std::size_t i = 0; i < image.rgba.size(); i += 4)
            count += (image.rgba[i] > 128 && image.rgba[i + 1] > 128 && image.rgba[i + 2] < 64) ? 1 : 0;
        return count;
    };
    const int drawn = yellowPixels(Frames());
    EXPECT_GT(drawn, 500);
    EXPECT_EQ(GetRenderer().Stats().labels, 1);
    // Facing the camera keeps a label readable from behind.
    go->GetTransform().SetEulerAngles({0, 180, 0});
    label->SetFacing(engine::LabelFacing::Camera);
    // Turned half round, the label has to cover as many pixels as before, give or take a
    // twentieth: 30 for a count of 600.
    EXPECT_NEAR(yellowPixels(Frames()), drawn, drawn / 20);
    (void)cam;
}

}  // namespace
}  // namespace rendertest
