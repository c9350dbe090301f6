// The crash replay: a recording gives back exactly the poses it took, and over every shipped
// level the recorder holds no more than its budget (nothing at all before the first hit).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "../GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/bot/RunObjects.h"
#include "game/content/SceneList.h"
#include "game/core/LevelController.h"
#include "game/core/SLS.h"
#include "game/presentation/replay/CrashRecorder.h"
#include "game/presentation/replay/CrashReplay.h"
#include "game/presentation/replay/CrashRecording.h"

namespace {

class CrashReplayTest : public gametest::GameTest {};

void ExpectPose(const engine::Transform& t, const CrashPose& pose) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(t.Position()[i], pose.position[i], 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), pose.rotation)), 1.0f, 1e-5f);
}

TEST_F(CrashReplayTest, RecordedSamplesPlayBackTheSameTransforms) {
    engine::GameObject* body = engine::GameObject::Create("Body");
    engine::GameObject* door = engine::GameObject::Create("Door", &body->GetTransform());
    engine::GameObject* glass = engine::GameObject::Create("Glass");
    CrashRecording recording({&body->GetTransform(), &door->GetTransform(), &glass->GetTransform()}, 5, 0.1f);
    std::vector<std::vector<CrashPose>> taken;
    for (int f = 0; f < 5; ++f) {
        body->GetTransform().SetPositionAndRotation({0.0f, 0.0f, 3.0f * f},
                                                    glm::angleAxis(0.3f * f, glm::vec3(0.0f, 1.0f, 0.0f)));
        door->GetTransform().SetPosition({1.0f + f, 0.5f * f * f, 3.0f * f});  // torn off: its own path
        glass->GetTransform().SetRotation(glm::angleAxis(-0.5f * f, glm::vec3(1.0f, 0.0f, 0.0f)));
        glass->SetActive(f < 3);
        ASSERT_TRUE(recording.Sample());
        taken.push_back({});
        for (int t = 0; t < 3; ++t) taken.back().push_back(recording.PoseAt(f, t));
    }
    EXPECT_FALSE(recording.Sample()) << "a full recording takes no more";
    EXPECT_FLOAT_EQ(recording.Duration(), 0.4f);

    // Moved anywhere since, every body goes back to its pose at each sample, shown or hidden as it was.
    body->GetTransform().SetPosition({50.0f, 50.0f, 50.0f});
    door->GetTransform().SetPosition({-9.0f, 0.0f, 0.0f});
    for (int f : {4, 0, 2, 3, 1}) {
        SCOPED_TRACE(f);
        recording.Apply(0.1f * f);
        ExpectPose(body->GetTransform(), taken[f][0]);
        ExpectPose(door->GetTransform(), taken[f][1]);
        EXPECT_EQ(glass->ActiveSelf(), f < 3);
        if (f < 3) ExpectPose(glass->GetTransform(), taken[f][2]);
    }
    // Between two samples the pose is blended; past the end it stays at the last.
    recording.Apply(0.15f);
    EXPECT_NEAR(body->GetTransform().Position().z, 4.5f, 1e-4f);
    recording.Apply(9.0f);
    ExpectPose(door->GetTransform(), taken[4][1]);
    // A body gone since is left out.
    rt.Destroy(glass);
    Frames(1);
    recording.Apply(0.2f);
    ExpectPose(body->GetTransform(), taken[2][0]);
}

// The bot plays every shipped level; the recorder is sampled every frame.
TEST_F(CrashReplayTest, TheRecorderStaysWithinItsBudgetOnEveryLevelAndHoldsNothingBeforeAHit) {
    engine::Random::Seed(3);
    std::vector<engine::SceneEntry> scenes = BuildSceneList(std::filesystem::path(ROADWRECK_SOURCE_DIR) / "content");
    const int levels = static_cast<int>(scenes.size()) - 1;
    AddRunObjects(scenes, {.autoplay = true});
    rt.SetBuildList(std::move(scenes));
    rt.LoadScene(0);
    Frames(2);
    const CrashRecorder* recorder = CrashRecorder::Instance();
    const CrashReplay* replay = engine::FindObjectOfType<CrashReplay>();
    ASSERT_TRUE(recorder && replay);
    std::map<int, std::size_t> peakByLevel;
    std::map<int, int> tracksByLevel;
    bool replayed = false;
    for (int frame = 0; frame < 1400 * levels && SLS::Data()->Game.Level.Value() <= levels; ++frame) {
        Frames(1);
        const int level = SLS::Data()->Game.Level.Value();
        if (level > levels) break;
        peakByLevel[level] = std::max(peakByLevel[level], recorder->Bytes());
        if (const CrashRecording* best = recorder->Best()) tracksByLevel[level] = std::max(tracksByLevel[level], best->TrackCount());
        ASSERT_LE(recorder->Bytes(), recorder->BudgetBytes());
        if (!recorder->Recording() && !recorder->Best()) {
            EXPECT_EQ(recorder->Bytes(), 0u);
        }
        replayed = replayed || replay->Playing();
    }
    EXPECT_TRUE(replayed) << "no crash was played again";
    EXPECT_GT(peakByLevel.size(), 1u) << "the bot did not get past the first level";
    for (const auto& [level, bytes] : peakByLevel)
        std::printf("crash replay: level %d holds at most %zu bytes, best crash follows %d bodies (budget %zu bytes)\n", level,
                    bytes, tracksByLevel[level], recorder->BudgetBytes());
}

}  // namespace
