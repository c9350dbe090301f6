// Cost of a physics step in a hard level's world: a wheel, 15 cars of 30 parts held by fixed
// joints, 8 walls of 60 bricks and a road. The same world is stepped through our layer and in
// plain Bullet built by hand, and the ratio of the two is printed on a line of its own; then
// the world as it mostly is in play (cars unarmed and driving, bricks asleep) is measured
// against the same world with everything awake.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float Step = 1.0f / 60.0f;
constexpr int Cars = 15, Walls = 8, BricksWide = 10, BricksHigh = 6, RoadTiles = 10;
constexpr int WarmUpSteps = 90;     // stacks settle before anything is timed
// Fixed counts, not the library's own choice, so that each world is timed over the same stretch of
// its simulation: 5 runs of 150 steps are 750 steps, or 12.5 simulated seconds after the warm-up.
constexpr int StepsPerRun = 150;
constexpr int Repetitions = 5;

// ---------------------------------------------------------------- the world, as boxes

struct BoxPiece {
    // The position is the centre and the size is the full edge lengths; PlainWorld::Box halves
    // them for Bullet.
    glm::vec3 position, size;
    float mass;
};

// A car body and its 30 parts (roof, sides, ends, glass), in car-local coordinates.
struct CarLayout {
    // The centre is at half the height, so the underside lies at y = 0, level with the top of the
    // road.
    BoxPiece main{{0, 0.5f, 0}, {2, 1, 4}, 20};
    std::vector<BoxPiece> parts;
    CarLayout() {
        // The loops add 12 roof, 8 side, 6 end and 4 glass pieces, 30 in all. Each piece stands
        // just clear of what it covers, so nothing overlaps at the start: a roof piece begins at
        // 1.11 - 0.1 = 1.01 over a body that ends at 1.0, and a side piece at 1.06 - 0.05 = 1.01.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) parts.push_back({{-0.65f + 0.65f * i, 1.11f, -1.5f + 1.0f * j}, {0.6f, 0.2f, 0.9f}, 0.5f});
        for (int side = -1; side <= 1; side += 2)
            for (int j = 0; j < 4; ++j) parts.push_back({{1.06f * side, 0.5f, -1.5f + 1.0f * j}, {0.1f, 0.6f, 0.9f}, 0.5f});
        for (int end = -1; end <= 1; end += 2)
            for (int i = 0; i < 3; ++i) parts.push_back({{-0.65f + 0.65f * i, 0.5f, 2.06f * end}, {0.6f, 0.6f, 0.1f}, 0.5f});
        for (int g = 0; g < 4; ++g) parts.push_back({{-0.75f + 0.5f * g, 1.3f, 0}, {0.45f, 0.15f, 0.02f}, 0.2f});
    }
};

// Cars alternate between two lanes, 20 apart along z: car 0 is at (-2.5, 0, 30) and car 14 at
// (-2.5, 0, 310), short of the first wall at 360.
glm::vec3 CarPlace(int i) { return {i % 2 == 0 ? -2.5f : 2.5f, 0.0f, 30.0f + 20.0f * static_cast<float>(i)}; }
glm::vec3 BrickPlace(int wall, int x, int y) {
    return {-2.7f + 0.6f * static_cast<float>(x), 0.15f + 0.3f * static_cast<float>(y), 360.0f + 6.0f * static_cast<float>(wall)};
}
const glm::vec3 BrickSize{0.58f, 0.3f, 0.3f};
constexpr float BrickMass = 1.0f;
// A tile is 1 high and centred at -0.5, so its top is y = 0. The spacing equals the length of 40,
// so tiles meet without a gap: tile 0 covers z from 0 to 40 and tile 1 from 40 to 80.
glm::vec3 TilePlace(int i) { return {0, -0.5f, 20.0f + 40.0f * static_cast<float>(i)}; }
const glm::vec3 TileSize{12, 1, 40};
// The height equals WheelRadius, so the wheel starts just touching the road.
const glm::vec3 WheelPlace{0, 1.2f, 5};
constexpr float WheelRadius = 1.2f, WheelWidth = 0.8f, WheelMass = 50;

// ---------------------------------------------------------------- through our layer

class LayerWorld {
public:
    // With awake set, every car piece and brick is a dynamic body that cannot fall asleep. Without
    // it, the car bodies are kinematic, all car colliders are off and the bricks are put to sleep.
    // The layout is the same in both, so their costs can be compared.
    explicit LayerWorld(bool awake) : awake(awake) {
        rt.GetTime().fixedDeltaTime = Step;
        for (int i = 0; i < RoadTiles; ++i) {
            auto* tile = engine::GameObject::Create("road");
            tile->GetTransform().SetPosition(TilePlace(i));
            tile->AddComponent<engine::BoxCollider>()->SetSize(TileSize);
        }
        auto* wheel = engine::GameObject::Create("wheel");
        wheel->GetTransform().SetPosition(WheelPlace);
        auto* cylinder = wheel->AddComponent<engine::CylinderCollider>();
        // The axle lies across the road, so the wheel can roll along z; PlainWorld uses
        // btCylinderShapeX to match.
        cylinder->SetDirection(engine::ShapeAxis::X);
        cylinder->SetRadius(WheelRadius);
        cylinder->SetHeight(WheelWidth);
        Configure(wheel->AddComponent<engine::Rigidbody>(), WheelMass);

        const CarLayout layout;
        for (int i = 0; i < Cars; ++i) {
            auto* car = engine::GameObject::Create("car");
            car->GetTransform().SetPosition(CarPlace(i));
            cars.push_back(&car->GetTransform());
            auto* model = engine::GameObject::Create("model", &car->GetTransform());
            model->GetTransform().SetLocalPosition(layout.main.position);
            model->AddComponent<engine::BoxCollider>()->SetSize(layout.main.size);
            auto* main = model->AddComponent<engine::Rigidbody>();
            Configure(main, layout.main.mass);
            // An unarmed car is moved by its root and touches nothing: the body stops answering to
            // forces and its box leaves the collision work.
            if (!awake) {
                main->SetIsKinematic(true);
                model->GetComponent<engine::BoxCollider>()->SetEnabled(false);
            }
            auto* parts = engine::GameObject::Create("bodies", &model->GetTransform());
            for (const BoxPiece& p : layout.parts) {
                auto* part = engine::GameObject::Create("part", &parts->GetTransform());
                // Layout positions are relative to the car, but the parts hang under the model,
                // which already sits at the main box's position. That offset is taken out here: a
                // roof piece at y = 1.11 gets a local y of 0.61.
                part->GetTransform().SetLocalPosition(p.position - layout.main.position);
                auto* box = part->AddComponent<engine::BoxCollider>();
                box->SetSize(p.size);
                box->SetEnabled(awake);
                Configure(part->AddComponent<engine::Rigidbody>(), p.mass);
                // Each part is tied directly to the main body, not to its neighbours, which makes
                // 30 joints per car and 450 in the world.
                part->AddComponent<engine::FixedJoint>()->SetConnectedBody(main);
            }
        }
        for (int w = 0; w < Walls; ++w)
            for (int y = 0; y < BricksHigh; ++y)
                for (int x = 0; x < BricksWide; ++x) {
                    auto* brick = engine::GameObject::Create("brick");
                    brick->GetTransform().SetPosition(BrickPlace(w, x, y));
                    brick->AddComponent<engine::BoxCollider>()->SetSize(BrickSize);
                    auto* rb = brick->AddComponent<engine::Rigidbody>();
                    Configure(rb, BrickMass);
                    if (!awake) rb->Sleep();
                }
        // Has to be set before the warm-up, because StepOnce already steps through this pointer.
        world = &engine::PhysicsWorld::Current();
        for (int i = 0; i < WarmUpSteps; ++i) StepOnce();
    }

    // Roots move before the step, so that the step works with their new places. Each call moves a
    // car by 10 / 60 = 0.167, which adds up to 15 over the warm-up.
    void StepOnce() {
        // Unarmed cars drive: their kinematic bodies follow the moving roots.
        if (!awake)
            for (engine::Transform* car : cars) car->Translate({0, 0, 10.0f * Step});
        world->StepPhysics(Step);
    }

    engine::PhysicsStats Stats() const { return world->Stats(); }

private:
    // In the world that is not awake the threshold keeps the engine's default, so bodies there may
    // go to sleep and stay asleep.
    void Configure(engine::Rigidbody* rb, float mass) const {
        rb->SetMass(mass);
        if (awake) rb->SetSleepThreshold(0.0f);  // nothing may fall asleep in the awake world
    }

    bool awake;
    engine::Runtime rt;
    engine::PhysicsWorld* world = nullptr;
    std::vector<engine::Transform*> cars;
};

// ---------------------------------------------------------------- plain Bullet

// The awake world built straight on Bullet with the settings our layer uses (friction,
// margins, sleeping off, one internal tick per step), and nothing else.
class PlainWorld {
public:
    // Members are built in the order they are declared, so the dispatcher, broadphase and solver
    // are ready when the world takes their addresses. Sizes and places come from the same
    // functions and constants as in LayerWorld; a change to one world's set-up has to be made in
    // the other too, or the ratio compares different work.
    PlainWorld()
        : dispatcher(&configuration),
          world(&dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Bullet then refreshes bounding boxes of active objects only, which spares the road tiles
        // a refresh in every step.
        world.setForceUpdateAllAabbs(false);
        for (int i = 0; i < RoadTiles; ++i) {
            auto* o = new btCollisionObject();
            o->setCollisionShape(Box(TileSize));
            o->setWorldTransform(At(TilePlace(i)));
            o->setFriction(Friction);
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            // Marks the tile as inactive, which is what lets the setting above skip it.
            o->forceActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(o);
            statics.emplace_back(o);
        }
        auto* cyl = new btCylinderShapeX(btVector3(WheelWidth * 0.5f, WheelRadius, WheelRadius));
        // For the wheel this is min(0.04, 0.2 * 0.4 = 0.08), so the cap of 0.04 applies.
        cyl->setMargin(std::min(0.04f, 0.2f * WheelWidth * 0.5f));
        shapes.emplace_back(cyl);
        Body(cyl, WheelPlace, WheelMass);

        const CarLayout layout;
        for (int i = 0; i < Cars; ++i) {
            btRigidBody* main = Body(Box(layout.main.size), CarPlace(i) + layout.main.position, layout.main.mass);
            for (const BoxPiece& p : layout.parts) {
                btRigidBody* part = Body(Box(p.size), CarPlace(i) + p.position, p.mass);
                const btTransform inMain = At(p.position - layout.main.position);
                // The joint's frame is the part's own centre, and the same point seen from the
                // main body. The two frames coincide at the start, so the solver has no error to
                // pull out in the first step.
                auto* joint = new btFixedConstraint(*part, *main, btTransform::getIdentity(), inMain);
                joint->setJointFeedback(&feedback.emplace_back());
                // Bullet fills in the feedback only when it is enabled as well as set; writing the
                // joint forces is thus part of the step's cost.
                joint->enableFeedback(true);
                // The flag turns off collisions between a part and the main body it is joined to.
                // Parts can still collide with each other and with the rest of the world.
                world.addConstraint(joint, true);
                joints.emplace_back(joint);
            }
        }
        for (int w = 0; w < Walls; ++w)
            for (int y = 0; y < BricksHigh; ++y)
                for (int x = 0; x < BricksWide; ++x) Body(Box(BrickSize), BrickPlace(w, x, y), BrickMass);
        for (int i = 0; i < WarmUpSteps; ++i) StepOnce();
    }

    // The containers below are destroyed before the world, which would then be left holding
    // pointers to freed objects, so everything is taken out of it first. Joints go before the
    // bodies they refer to.
    ~PlainWorld() {
        for (auto& j : joints) world.removeConstraint(j.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
        for (auto& o : statics) world.removeCollisionObject(o.get());
    }

    // With zero as the maximum number of substeps, Bullet runs exactly one tick of the given
    // length, with no leftover time carried into the next call.
    void StepOnce() { world.stepSimulation(Step, 0, Step); }

private:
    // Bullet multiplies the friction of the two touching bodies, so each contact gets 0.7745967
    // squared, about 0.6.
    static constexpr float Friction = 0.7745967f;

    static btTransform At(const glm::vec3& p) { return btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)); }

    // Every call makes a new shape, even for equal sizes, and keeps it in shapes; the caller gets
    // a pointer it must not free. The margin shrinks with the thinnest side: a side piece 0.1
    // thick gets 0.2 * 0.05 = 0.01, while the main car box reaches the cap of 0.04.
    btCollisionShape* Box(const glm::vec3& size) {
        const btVector3 half(size.x * 0.5f, size.y * 0.5f, size.z * 0.5f);
        auto* box = new btBoxShape(half);
        box->setMargin(std::min(0.04f, 0.2f * std::min({half.x(), half.y(), half.z()})));
        shapes.emplace_back(box);
        return box;
    }

    // Creates a dynamic body, adds it to the world and keeps ownership in bodies. There is no
    // motion state, so Bullet takes the starting place from m_startWorldTransform.
    btRigidBody* Body(btCollisionShape* shape, const glm::vec3& p, float mass) {
        btVector3 inertia;
        shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_friction = Friction;
        info.m_startWorldTransform = At(p);
        auto* rb = new btRigidBody(info);
        // Bullet scales the spin by (1 - damping) to the power of the time step. With this value
        // that is exp(-0.05 * dt), so about 95% of the spin is left after one second; linear
        // motion is not damped.
        rb->setDamping(0.0f, 1.0f - std::exp(-0.05f));
        // Bullet lets a body rest only when its speed is strictly below the threshold, which can
        // never hold for zero.
        rb->setSleepingThresholds(0.0f, 0.0f);
        world.addRigidBody(rb);
        bodies.emplace_back(rb);
        return rb;
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    // Members are destroyed from the last to the first, so joints go before bodies, and bodies and
    // tiles before the shapes they use.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btFixedConstraint>> joints;
    std::deque<btJointFeedback> feedback;  // stable addresses for Bullet
};

// ---------------------------------------------------------------- running and reporting

// Keeps the median time per step of each benchmark while printing the usual table.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Only the median aggregate is kept, and it exists because Measure asks for repetitions. The
    // key is the bare registered name, without the iteration and repeat suffixes of the printed
    // table. The time comes in the unit the benchmark was registered with, milliseconds here.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;  // milliseconds per step
};

// Registers one benchmark, runs it at once and clears the list; without the clearing, the next
// call would run this one again. The world is captured by reference and must outlive the call. Its
// state carries over from one repetition to the next.
template <class World>
void Measure(const char* name, World& w, MedianReporter& reporter) {
    benchmark::RegisterBenchmark(name, [&w](benchmark::State& state) {
        for (auto _ : state) w.StepOnce();
    })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(StepsPerRun)
        ->Repetitions(Repetitions)
        ->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::ClearRegisteredBenchmarks();
}

// Milliseconds per step of `steps` steps.
template <class World>
double TimeSteps(World& w, int steps) {
    // The whole batch is timed with one pair of clock reads, so their cost is spread over the
    // steps. The count must be above zero, as it is the divisor.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) w.StepOnce();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / steps;
}

// Takes a copy because it sorts. For an even count it returns the upper of the two middle values,
// with no averaging; an empty list gives 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The two worlds stepped in turns, a short run each, so that a change in the machine's load
// hits both runs of a round alike. Returns the median cost per step of each world and the
// median of the rounds' ratios.
struct Comparison {
    double layer, plain, ratio;
};

Comparison Interleaved(LayerWorld& layer, PlainWorld& plain) {
    // An odd number of rounds has a true middle value, the one at index 20 after sorting. Each
    // world is stepped 41 * 20 = 820 times in all.
    constexpr int Rounds = 41, Chunk = 20;
    std::vector<double> a, b, r;
    for (int i = 0; i < Rounds; ++i) {
        a.push_back(TimeSteps(layer, Chunk));
        b.push_back(TimeSteps(plain, Chunk));
        // The two times come from neighbouring moments. The median of these ratios need not equal
        // the ratio of the two medians.
        r.push_back(a.back() / b.back());
    }
    return {Median(a), Median(b), Median(r)};
}

void PrintStats(const char* name, const engine::PhysicsStats& s) {
    std::printf("%s: %zu bodies (%zu awake, %zu asleep, %zu kinematic, %zu parked), %zu of %zu joints acting, %zu contact pairs\n",
                name, s.bodies, s.awakeBodies, s.sleepingBodies, s.kinematicBodies, s.parkedBodies, s.activeJoints,
                s.joints, s.contactPairs);
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    engine::PhysicsStats awakeStats, unarmedStats;
    Comparison awakeCost{};
    {
        // The block ends the life of both worlds before the unarmed one is built, so two
        // LayerWorlds never exist together. Only the copied figures leave it.
        LayerWorld awake(true);
        PlainWorld bare;
        Measure("awake_world/our_layer", awake, reporter);
        Measure("awake_world/plain_bullet", bare, reporter);
        // Both worlds have by now taken the same 90 + 750 steps, so the comparison starts with
        // them at the same age.
        awakeCost = Interleaved(awake, bare);
        awakeStats = awake.Stats();
    }
    {
        LayerWorld unarmed(false);
        Measure("unarmed_world/our_layer", unarmed, reporter);
        unarmedStats = unarmed.Stats();
    }
    // A benchmark that did not run, for example because a command line filter left it out, has no
    // entry; the lookup then gives 0 and the last figure prints as 0x instead of dividing by zero.
    const double quiet = reporter.medians["unarmed_world/our_layer"];
    std::printf("\n");
    PrintStats("awake world", awakeStats);
    PrintStats("unarmed world", unarmedStats);
    std::printf("awake world, our layer: %.3f ms per step\n", awakeCost.layer);
    std::printf("awake world, plain Bullet: %.3f ms per step\n", awakeCost.plain);
    // Our layer's time over plain Bullet's: 1.00 means no added cost, and 1.25 means a quarter
    // more.
    std::printf("ratio: %.2f\n", awakeCost.ratio);
    std::printf("unarmed cars driving, bricks asleep, our layer: %.3f ms per step (%.0fx cheaper than awake)\n", quiet,
                quiet > 0 ? awakeCost.layer / quiet : 0.0);
    benchmark::Shutdown();
    return 0;
}
