// Slow motion started from inside the frame: the length of a physics step is fixed when the
// step begins, so a change made in FixedUpdate, in a trigger handler or in Update reaches the
// simulation, the fixed clock and Time::DeltaTime() together, at the next step.

#include <numeric>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

using engine::GameObject;
using physics_test::Frame;
using physics_test::MakeBall;
using physics_test::PhysicsTest;

namespace {

enum class Where { FixedUpdate, TriggerHandler, Update };

void PrintTo(Where w, std::ostream* os) {
    *os << (w == Where::FixedUpdate ? "FixedUpdate" : w == Where::TriggerHandler ? "TriggerHandler" : "Update");
}

constexpr double SlowStep = Frame * 0.5;

// Starts slow motion (half the time scale, half the step) once, from the place it is told,
// and notes the first step that should run at the new length.
class SlowMotionStarter : public engine::Component {
public:
    explicit SlowMotionStarter(Where where) : where(where) {}
    void FixedUpdate() override {
        if (where == Where::FixedUpdate && engine::Time::FrameCount() == 10) Start(1);
    }
    void Update() override {
        if (where == Where::Update && engine::Time::FrameCount() == 10) Start(0);
    }
    void OnTriggerEnter(engine::Collider&) override {
        if (where == Where::TriggerHandler) Start(1);
    }

    Where where;
    std::int64_t firstSlowStep = -1;

private:
    void Start(std::uint64_t afterThisStep) {
        if (firstSlowStep >= 0) return;
        firstSlowStep = static_cast<std::int64_t>(engine::Runtime::Current().GetTime().fixedStepCount + afterThisStep);
        engine::Time::SetTimeScale(0.5f);
        engine::Time::SetFixedDeltaTime(static_cast<float>(SlowStep));
    }
};

// Runs after the starter in every step and notes the step length it reads.
class StepReader : public engine::Component {
public:
    int ExecutionOrder() const override { return 100; }
    void FixedUpdate() override { read.push_back(engine::Time::DeltaTime()); }
    std::vector<float> read;
};

// Joins the frame loop after the physics world and notes the length each step simulated.
struct StepRecorder : engine::Subsystem {
    void StepPhysics(float step) override { simulated.push_back(step); }
    std::vector<float> simulated;
};

class StepLatchTest : public PhysicsTest, public ::testing::WithParamInterface<Where> {};

TEST_P(StepLatchTest, AStepLengthSetDuringAFrameAppliesFromTheNextStep) {
    auto* zone = GameObject::Create("zone");
    zone->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* starter = zone->AddComponent<SlowMotionStarter>(GetParam());
    auto* reader = zone->AddComponent<StepReader>();
    // A ball that reaches the trigger around the tenth step.
    engine::Rigidbody* ball = MakeBall("ball", {0, 0, -1.16f}, 0.5f);
    ball->SetUseGravity(false);
    ball->SetVelocity({0, 0, 1.0f});
    StepRecorder recorder;
    engine::PhysicsWorld::Current();  // the world joins the loop first
    rt.AddSubsystem(&recorder);

    Run(30);
    rt.RemoveSubsystem(&recorder);

    ASSERT_GE(starter->firstSlowStep, 2);
    const auto first = static_cast<std::size_t>(starter->firstSlowStep);
    ASSERT_GT(recorder.simulated.size(), first + 2);
    for (std::size_t i = 0; i < recorder.simulated.size(); ++i)
        EXPECT_FLOAT_EQ(recorder.simulated[i], static_cast<float>(i < first ? Frame : SlowStep)) << "step " << i;
    ASSERT_EQ(reader->read.size(), recorder.simulated.size());
    for (std::size_t i = 0; i < reader->read.size(); ++i) EXPECT_FLOAT_EQ(reader->read[i], recorder.simulated[i]) << "step " << i;
    // The fixed clock advanced by exactly the lengths simulated.
    const double simulatedTime = std::accumulate(recorder.simulated.begin(), recorder.simulated.end(), 0.0);
    EXPECT_NEAR(rt.GetTime().fixedTime, simulatedTime, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(WhereTheChangeIsMade, StepLatchTest,
                         ::testing::Values(Where::FixedUpdate, Where::TriggerHandler, Where::Update),
                         [](const auto& info) {
                             return std::string(info.param == Where::FixedUpdate      ? "FixedUpdate"
                                                : info.param == Where::TriggerHandler ? "TriggerHandler"
                                                                                      : "Update");
                         });

}  // namespace
