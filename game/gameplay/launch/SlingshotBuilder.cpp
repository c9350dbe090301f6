#include "game/gameplay/launch/SlingshotBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "game/gameplay/launch/SlingshotBand.h"
#include "game/gameplay/launch/TrajectoryPointOutline.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::ShaderKind;

// Everything is placed in the slingshot's own frame (its root still at the origin, unturned)
// and parented keeping that placement; the root is moved to its place at the end.
GameObject* Piece(const std::string& name, engine::Transform* parent, glm::vec3 at, glm::vec3 euler = glm::vec3(0.0f)) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPositionAndRotation(at, engine::Transform::FromEuler(euler));
    object->GetTransform().SetParent(parent, true);
    return object;
}

GameObject* Solid(const std::string& name, engine::Transform* parent, glm::vec3 size, std::shared_ptr<Material> material,
                  glm::vec3 at, glm::vec3 euler = glm::vec3(0.0f)) {
    GameObject* object = Piece(name, parent, at, euler);
    object->AddComponent<MeshRenderer>(engine::Shapes::Box(size), std::move(material));
    return object;
}

// One arm of the fork, from the top of the stem to its tip.
void Arm(const char* name, engine::Transform* parent, glm::vec3 from, glm::vec3 tip, const std::shared_ptr<Material>& wood) {
    const glm::vec3 span = tip - from;
    // The angle is measured from the vertical, and a negative turn about z leans toward +x. For a
    // wheel radius of 0.9 the right arm spans 1.45 across and 1.8 up, a lean of about 39 degrees.
    // The extra 0.2 of length pushes the arm 0.1 past each end, into the stem and the cap.
    const float lean = glm::degrees(std::atan2(span.x, span.y));
    Solid(name, parent, {0.38f, glm::length(span) + 0.2f, 0.38f}, wood, (from + tip) * 0.5f, {0.0f, 0.0f, -lean});
}

void Band(const char* name, engine::Transform* parent, engine::Transform* from, engine::Transform* to,
          const std::shared_ptr<Material>& rubber) {
    GameObject* object = GameObject::Create(name, parent);
    // A unit box, because the band component uses the scale itself as thickness and length.
    object->AddComponent<MeshRenderer>(engine::Shapes::Box(glm::vec3(1.0f)), rubber);
    auto* band = object->AddComponent<SlingshotBand>();
    band->from = from;
    band->to = to;
    // Lays the band out at once, so it already spans its ends before the first frame update.
    band->LateUpdate();
}

// The template of one trajectory point: a glowing flat disc over a darker ring. It is active
// itself but kept under an inactive holder, so it never shows while its copies (made under
// the visible points holder) do.
GameObject* PointTemplate(const SlingshotSetup& setup, engine::Transform* parent) {
    GameObject* shelf = GameObject::Create("TrajectoryTemplate", parent);
    shelf->SetActive(false);
    GameObject* point = GameObject::Create("TrajectoryPoint", &shelf->GetTransform());
    point->GetTransform().SetLocalScale(glm::vec3(setup.pointSize));
    // A ball reads from any view (the aim view looks at the line almost edge-on).
    auto glow = Material::Create(ShaderKind::Unlit, setup.pointColor, "TrajectoryPoint");
    glow->SetEmissionColor(setup.pointColor * 0.6f);
    point->AddComponent<MeshRenderer>(engine::Shapes::Sphere(0.5f, 14, 8), glow)->SetCastShadows(false);
    auto disc = engine::Shapes::Cylinder(0.5f, 0.05f, 18);
    GameObject* ring = GameObject::Create("Outline", &point->GetTransform());
    ring->GetTransform().SetLocalPosition({0.0f, -0.3f, 0.0f});
    ring->AddComponent<MeshRenderer>(disc, Material::Create(ShaderKind::Unlit, setup.outlineColor, "TrajectoryOutline"))
        ->SetCastShadows(false);
    auto* outline = point->AddComponent<TrajectoryPointOutline>();
    outline->ring = ring;
    return point;
}

}  // namespace

SlingshotBuild BuildSlingshot(const SlingshotSetup& setup, const WheelBuild& wheel, engine::Transform* parent) {
    SlingshotBuild built;
    GameObject* root = GameObject::Create("Slingshot", parent);
    engine::Transform* frame = &root->GetTransform();
    frame->SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    const float seat = setup.seatHeight;
    const float r = wheel.radius > 0.0f ? wheel.radius : 0.9f;
    auto wood = Material::Create(ShaderKind::Lit, setup.frameColor, "SlingshotFrame");
    auto plank = Material::Create(ShaderKind::Lit, setup.baseColor, "SlingshotBase");
    auto caps = Material::Create(ShaderKind::Lit, setup.capColor, "SlingshotCaps");
    auto rubber = Material::Create(ShaderKind::Lit, setup.bandColor, "SlingshotBand");
    auto leather = Material::Create(ShaderKind::Lit, setup.pouchColor, "SlingshotPouch");

    // The fork stands in front of the resting wheel, wide enough for the wheel to pass through.
    const float forkZ = r + 0.25f;
    const float tipX = 1.45f;
    const float tipY = seat + 1.1f;
    Solid("Base", frame, {2.6f, 0.3f, 1.6f}, plank, {0.0f, 0.15f, forkZ});
    GameObject* turret = Piece("Turret", frame, glm::vec3(0.0f));
    engine::Transform* turn = &turret->GetTransform();
    const glm::vec3 stemTop{0.0f, seat - r + 0.2f, forkZ};
    Solid("Stem", turn, {0.46f, stemTop.y - 0.3f, 0.46f}, wood, {0.0f, (stemTop.y + 0.3f) * 0.5f, forkZ});
    Arm("ArmLeft", turn, stemTop, {-tipX, tipY, forkZ}, wood);
    Arm("ArmRight", turn, stemTop, {tipX, tipY, forkZ}, wood);
    GameObject* tipLeft = Solid("TipLeft", turn, glm::vec3(0.5f), caps, {-tipX, tipY, forkZ});
    GameObject* tipRight = Solid("TipRight", turn, glm::vec3(0.5f), caps, {tipX, tipY, forkZ});

    // The hook's parent is pitched so that the hook's "down" points back along the road: the
    // pull draws the pouch (and the wheel in it) backward, the release snaps it forward.
    GameObject* bandHolder = Piece("Band", turn, {0.0f, seat, 0.0f}, {90.0f, 0.0f, 0.0f});
    GameObject* hook = Piece("Hook", &bandHolder->GetTransform(), {0.0f, seat, 0.0f});
    engine::Transform* hookFrame = &hook->GetTransform();
    const float pouchZ = -(r + 0.12f);
    // A low strap that cradles the back of the tyre: the aim view looks over it at the road.
    const float pouchY = seat - r * 0.35f;
    Solid("Pouch", hookFrame, {0.95f, r * 0.8f, 0.16f}, leather, {0.0f, pouchY, pouchZ});
    GameObject* cornerLeft = Piece("PouchLeft", hookFrame, {-0.45f, pouchY, pouchZ});
    GameObject* cornerRight = Piece("PouchRight", hookFrame, {0.45f, pouchY, pouchZ});
    Band("BandLeft", turn, &tipLeft->GetTransform(), &cornerLeft->GetTransform(), rubber);
    Band("BandRight", turn, &tipRight->GetTransform(), &cornerRight->GetTransform(), rubber);

    // The fire point sits on the hook's rest place, facing down the road.
    GameObject* firePoint = Piece("FirePoint", hookFrame, {0.0f, seat, 0.0f});
    if (Wheel* w = wheel.wheel) {
        engine::Transform& t = w->GetTransform();
        t.SetParent(nullptr, true);
        t.SetPositionAndRotation({0.0f, seat, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        t.SetParent(hookFrame, true);
    }

    auto* slingshot = root->AddComponent<Slingshot>();
    slingshot->firePoint = firePoint;
    slingshot->hook = hook;
    slingshot->maxForcePower = setup.maxForcePower;
    slingshot->startForcePower = setup.startForcePower;
    slingshot->pullDistance = setup.pullDistance;
    built.slingshot = slingshot;

    auto* rotation = root->AddComponent<SlingshotRotation>();
    rotation->rotationSpeed = setup.rotationSpeed;
    rotation->firePointYAnlgeMinMax = setup.yawLimits;
    rotation->partToRotate = turret;
    rotation->rotateTime = setup.rotateTime;
    built.rotation = rotation;

    GameObject* points = GameObject::Create("TrajectoryPoints", frame);
    auto* trajectory = root->AddComponent<SlingshotTrajectoryVisualizer>();
    trajectory->trajectoryAsset = PointTemplate(setup, frame);
    trajectory->trajectoryPointsCount = setup.trajectoryPointsCount;
    trajectory->pointDistance = setup.pointDistance;
    trajectory->trajectoryPointsHolder = points;
    // Small at the pouch, full a little way out, tapering toward the far end.
    trajectory->trajectoryPointsScaleCurve = engine::AnimationCurve{{0.0f, 0.55f, 0.0f, 4.0f}, {0.15f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.45f, -0.6f, 0.0f}};
    trajectory->trajectoryPointsMoveSpeed = setup.trajectoryPointsMoveSpeed;
    trajectory->drawDistance = setup.drawDistance;
    trajectory->outlineWidth = setup.outlineWidth;
    trajectory->minHeightAboveBase = setup.pointSize * 0.5f;
    built.trajectory = trajectory;

    auto* rating = root->AddComponent<SlingshotShowPerfect>();
    rating->minPerfectPercent = setup.minPerfectPercent;
    rating->minGoodPercent = setup.minGoodPercent;
    built.showPerfect = rating;

    auto* launcher = root->AddComponent<WheelLauncher>();
    launcher->slingshot = slingshot;
    launcher->wheel = wheel.wheel;
    built.launcher = launcher;

    frame->SetPosition(setup.position);
    return built;
}
