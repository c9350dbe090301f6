#pragma once
// What one level may hold, so that every level the reader accepts plays at about the pace of
// the shipped ones: the cost of a frame grows with the bodies the physics steps, and cars that
// stand in one another explode into a pile the solver takes seconds per frame to untangle.
// The largest level shipped holds ten cars of about forty parts and five walls of sixty bricks
// (some 800 bodies); the limits leave room for levels of fifteen cars and wider finishes several
// times over, and a level at every limit still plays at about twice the frame cost. They all
// live here.

#include <vector>

#include "game/content/ContentNode.h"

struct CarAsset;
struct LevelDescription;

namespace LevelBudget {

/// Cars in one level (the reader refuses a longer list).
inline constexpr int MaxCars = 32;
/// Breakable pieces of all the cars of a level: body parts, glass panes and windshield pieces.
inline constexpr int MaxCarParts = 2000;
/// Bricks of all the walls of a level's finish.
inline constexpr int MaxBricks = 3000;
/// Every body of a level: each car's core, windshield and parts, the bricks and the props.
inline constexpr int MaxBodies = 4000;

/// The bodies one car of `asset` brings (its core, its windshield and every piece that can break off).
int CarBodies(const CarAsset& asset);

/// Fails at the right member of `root` (the level file, whose cars are `carNodes`) when two of
/// the level's cars stand in one another (naming both) or its cost passes a limit above
/// (naming the limit).
void Check(const ContentNode& root, const std::vector<ContentNode>& carNodes, const LevelDescription& level);

}  // namespace LevelBudget
