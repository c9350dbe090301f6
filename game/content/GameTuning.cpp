/*
 * Reads tuning.json over a default-built GameTuning, so whatever the file leaves out keeps its
 * default. The overload taking a folder opens the file and passes its root to the one taking a
 * node. Most section readers receive the current value as their fallback and return the merged
 * record.
 */
#include "game/content/GameTuning.h"

#include "game/content/PresetReaders.h"

GameTuning ReadGameTuning(const ContentNode& root, int levelCount) {
    GameTuning tuning;
    // This replaces the main scene's settings as a whole, so it must come before the presentation,
    // which is stored inside them and would otherwise be overwritten.
    if (const auto scene = root.OptionalObject("mainScene")) tuning.mainScene = ReadMainSceneSettings(*scene, levelCount);
    if (const auto presentation = root.OptionalObject("presentation"))
        tuning.mainScene.presentation = ReadPresentationTuning(*presentation, tuning.mainScene.presentation);
    if (const auto wheel = root.OptionalObject("wheel")) tuning.wheel = ReadWheelSetup(*wheel, tuning.wheel);
    if (const auto sling = root.OptionalObject("slingshot")) tuning.slingshot = ReadSlingshotSetup(*sling, tuning.slingshot);
    if (const auto finish = root.OptionalObject("finish")) tuning.finish = ReadFinishSetup(*finish, tuning.finish);
    if (const auto upgrades = root.OptionalObject("upgrades")) tuning.upgrades = ReadUpgradeTuning(*upgrades, tuning.upgrades);
    if (const auto cars = root.OptionalObject("cars")) {
        // Asked of the cars node, so an error here points to /cars/armShake.
        if (const auto shake = cars->OptionalObject("armShake")) tuning.carArmShake = ReadShakePreset(*shake, tuning.carArmShake);
        if (const auto brace = cars->OptionalObject("hitBrace")) tuning.carHitBrace = ReadHitBrace(*brace, tuning.carHitBrace);
    }
    if (const auto coins = root.OptionalObject("coins"))
        tuning.coinToAdd = coins->WholeNumber("coinToAdd", {0, 100000}, tuning.coinToAdd);
    return tuning;
}

GameTuning ReadGameTuning(const ContentFolder& content, int levelCount) {
    return ContentNode::ReadFile(content, "tuning.json",
                                 [levelCount](const ContentNode& root) { return ReadGameTuning(root, levelCount); });
}
