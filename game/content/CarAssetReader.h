#pragma once
// Reads a car file (content/cars/*.json) into a CarAsset. The members are the fields of
// CarAsset by their names:
//   {"name": "Sedan",
//    "palette": {"body": C, "accent": C, "trim": C, "glass": C, "headlight": C, "taillight": C, "tire": C, "hub": C},
//    "startMoveSpeed": 10, "jumpHeight": 14, "wheelRotateSpeed": 159, "bodyBreakForce": 1500,
//    "glassBreakForce": 900, "hitEffectChance": 0.35, "hitEffectCount": 2, "smokePosition": [x, y, z],
//    "armReach": 6, "slowmotionReach": 1.5,
//    "mainBody": BOX,
//    "windshield": {"columns": 5, "rows": 3, "pieceMass": 0.05, "glass": BOX},
//    "wheels": [{"position": [x, y, z], "radius": 0.36, "width": 0.24}, ... four of them],
//    "bodyParts": [BOX, ...], "glassPanes": [BOX, ...]}
// where BOX is {"name": "Hood", "size": [x, y, z], "position": [x, y, z], "rotation": [x, y, z],
// "paint": "body" | "accent" | "trim" | "glass" | "headlight" | "taillight",
// "icon": "panel" | "hood" | "roof" | "door" | "bumper" | "trunk" | "light" | "glass", "mass": 0.5}
// (rotation optional) and C a colour. Only the tuning numbers after the palette may be left
// out; the shape of a car is always written out in full.

#include <filesystem>
#include <map>
#include <memory>

#include "game/content/ContentFolder.h"
#include "game/content/ContentNode.h"
#include "game/gameplay/traffic/CarAsset.h"

/// The car `root` (the whole of a car file) describes. A bad value is a ContentError.
CarAsset ReadCarAsset(const ContentNode& root);
/// Reads the car file `relative` ("cars/sedan.json") of `content`.
CarAsset ReadCarAssetFile(const ContentFolder& content, const std::filesystem::path& relative);

/// Car kinds already read, by their file inside the content folder.
using CarAssetCache = std::map<std::filesystem::path, std::shared_ptr<const CarAsset>>;
/// The kind of `relative` from `cache`, read into it first when it is not there yet.
std::shared_ptr<const CarAsset> CachedCarAsset(const ContentFolder& content, const std::filesystem::path& relative,
                                               CarAssetCache& cache);
