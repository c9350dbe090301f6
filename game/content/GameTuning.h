#pragma once
// content/tuning.json as one record: the main scene's settings (with the camera and impact
// effects of the presentation), and the defaults every level starts from (the wheel, the
// slingshot, the finish, the upgrades, the cars' shared tuning). A level file overrides the
// wheel, the slingshot and the finish member by member.
//   {"mainScene": {...see MainSceneSettings.cpp...},
//    "presentation": {...see PresetReaders.h...},
//    "wheel": {...}, "slingshot": {...}, "finish": {...}, "upgrades": {...},
//    "cars": {"armShake": shake, "hitBrace": {"fullSpeed", "fullMass", "braceMinMax": [min, max]}},
//    "coins": {"coinToAdd": 5}}
// Every section and member may be left out; it then keeps the value the game ships with.

#include "game/content/ContentFolder.h"
#include "game/content/ContentNode.h"
#include "game/content/MainSceneSettings.h"
#include "game/economy/UpgradeController.h"
#include "game/gameplay/finish/FinishSetup.h"
#include "game/gameplay/launch/SlingshotSetup.h"
#include "game/gameplay/launch/WheelSetup.h"
#include "game/gameplay/traffic/HitBrace.h"
#include "game/presentation/CameraShakePreset.h"

/// The shake of the camera when the wheel comes close enough to arm a car.
inline CameraShakePreset CarArmShake() { return {{0.35f, 0.35f, 2.0f}, 0.45f, 18.0f}; }

struct GameTuning {
    /// The main scene's settings, the presentation's tuning among them.
    MainSceneSettings mainScene;
    /// The wheel of every level.
    WheelSetup wheel;
    /// The slingshot of every level.
    SlingshotSetup slingshot;
    /// The finish of every level.
    FinishSetup finish;
    /// The effects of the upgrades.
    UpgradeTuning upgrades;
    /// Shake when the wheel arms a car.
    CameraShakePreset carArmShake = CarArmShake();
    /// How the strength of the wheel's hit scales the cars' break forces.
    HitBrace carHitBrace;
    /// Coins one award pays: each broken joint of a car and each paying prop.
    int coinToAdd = 5;
};

/// Reads tuning.json of `content`; `levelCount` bounds the level offset. A bad file is a ContentError.
GameTuning ReadGameTuning(const ContentFolder& content, int levelCount);
/// The same over the whole of a tuning document.
GameTuning ReadGameTuning(const ContentNode& root, int levelCount);
