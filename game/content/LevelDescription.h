#pragma once
// One level as content/levels/NN.json describes it, resolved against tuning.json: the road,
// the slingshot and the wheel, the cars by kind and place, the finish at the end of the road,
// the look, and the shared tuning of the level's cars and upgrades.
//   {"name": "Level 1",
//    "road": {"length": 220, "width": 8, "start": -15, "barrierHeight": 0.9,
//             "look": {"asphalt": C, "lines": C, "grass": C, "trees": true}},
//    "slingshot": {"position": [0, 0, 0], ...any member of the tuning's "slingshot"},
//    "wheel": {...any member of the tuning's "wheel"},
//    "cars": [{"kind": "sedan", "position": [x, 0, z], "speed": 10}, ...],
//    "props": [{"kind": "crate", "position": [x, 0, z], "coins": true}, ...],
//    "finish": {...any member of the tuning's "finish"},
//    "look": "looks/04-night.json"}
// Only "name" is required. "kind" names a file of content/cars/ ("sedan", "sedan.json" or
// "cars/sedan.json"); "speed" (units per second once the cars start) defaults to the kind's.
// Cars and the slingshot stand on the road: x within its half width, z from its start to its end.
// A prop's "kind" is "crate", "bump", "hanging", "barrels", "cones", "barrier", "tyres" or
// "ramp"; "coins" (false) pays an award on the wheel's first pass; "reach" (hanging only) is
// how far before the block the wheel drops it.
// "look" names a file of content/looks/ (see LevelLookReader.h); without one the level wears
// the defaults of a look (no fog, a plain white sun).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "game/content/CarAssetReader.h"
#include "game/content/ContentFolder.h"
#include "game/content/GameTuning.h"
#include "game/content/LevelLookReader.h"
#include "game/economy/UpgradeController.h"
#include "game/gameplay/finish/FinishSetup.h"
#include "game/gameplay/launch/SlingshotSetup.h"
#include "game/gameplay/launch/WheelSetup.h"
#include "game/gameplay/props/PropSetup.h"
#include "game/gameplay/traffic/CarAsset.h"
#include "game/presentation/LevelStage.h"
#include "game/presentation/LevelVisualSettings.h"
#include "game/presentation/PresentationTuning.h"

/// One car of a level.
struct LevelCar {
    /// The kind's file inside the content folder ("cars/sedan.json").
    std::filesystem::path kind;
    /// The kind, as read from its file (shared by every car of the kind).
    std::shared_ptr<const CarAsset> asset;
    /// Where it stands, world; y is the road's top.
    glm::vec3 position{0.0f};
    /// Its driving speed once the cars start.
    float speed = 10.0f;
};

struct LevelDescription {
    /// The level's name: the name of its scene and of its root object.
    std::string name;
    /// The road.
    LevelRoad road{};
    /// The slingshot (the tuning's, with the level's changes).
    SlingshotSetup slingshot{};
    /// The wheel (the tuning's, with the level's changes).
    WheelSetup wheel{};
    /// The cars, in file order.
    std::vector<LevelCar> cars{};
    /// The roadside props, in file order.
    std::vector<PropSetup> props{};
    /// The finish at the end of the road (the tuning's, with the level's changes).
    FinishSetup finish{};
    /// The look file the level names ("looks/04-night.json"); empty: none.
    std::filesystem::path lookFile;
    /// The look, as read from that file (shared by every level that names it); none: none named.
    std::shared_ptr<const LevelVisualSettings> look;
    /// The effects of the upgrades (tuning).
    UpgradeTuning upgrades{};
    /// Slow motion of a car hit (tuning).
    SlowmotionPreset carHitSlowmotion = CarHitSlowmotion();
    /// Every this-many crashed cars get the full crash view (tuning).
    int carCrashToShowUniqueCam = 3;
    /// Shake when the wheel arms a car (tuning).
    CameraShakePreset carArmShake = CarArmShake();
    /// How the strength of the wheel's hit scales the cars' break forces (tuning).
    HitBrace carHitBrace;
    /// Coins one award pays, for a broken joint or a paying prop (tuning).
    int coinToAdd = 5;
};

/// The files level files name, each read once however many levels name it.
struct LevelFileCache {
    CarAssetCache cars;
    LevelLookCache looks;
};

/// Reads the level file `relative` of `content` over `tuning`; car kinds and looks already read
/// are taken from `cache` and new ones added to it. A bad level file, or a bad car or look file
/// it names, is a ContentError naming that file.
LevelDescription ReadLevelDescription(const ContentFolder& content, const std::filesystem::path& relative,
                                      const GameTuning& tuning, LevelFileCache& cache);
/// The same with a cache of its own.
LevelDescription ReadLevelDescription(const ContentFolder& content, const std::filesystem::path& relative,
                                      const GameTuning& tuning = {});
