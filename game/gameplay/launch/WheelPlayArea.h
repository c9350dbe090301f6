#pragma once
// The rule that a level always ends: once launched, a wheel that has left the road's playing
// area (over the kerb into the field or the water, behind the slingshot, past the end block,
// fallen below the road) or that has stalled before reaching a finish segment loses the level,
// through the game controller's LevelEnd(false) like any other end. Stalled is judged by the
// way made along the road, not by speed: a wheel rocking behind a pile of parts, or crawling
// behind a car it cannot break, moves but gets nowhere. Once a segment is reached the finish
// decides, and once the level has ended nothing more is watched.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/RunEvent.h"

/// Why a wheel lost its level.
enum class PlayAreaLoss {
    /// It left the road's playing area.
    OffRoad,
    /// It made too little way along the road before the finish decided.
    Stalled,
};

/// The name of a loss, as the run summary and the trace write it ("offRoad", "stalled").
const char* PlayAreaLossName(PlayAreaLoss loss);

class WheelPlayArea : public engine::Component {
public:
    /// World x of the left (x) and right (y) edge of the playing area.
    glm::vec2 areaX{-5.0f, 5.0f};
    /// World z of its start (x, behind the slingshot) and its end (y, past the end block).
    glm::vec2 areaZ{-20.0f, 300.0f};
    /// Lowest world y of the wheel's centre still in play.
    float lowestY = -3.0f;
    /// Scaled seconds the wheel may spend outside before the level is lost.
    float outOfPlaySeconds = 0.3f;
    /// Below this average speed along the road (units per second, over stillSeconds) the wheel stalls.
    float stillSpeed = 1.0f;
    /// Scaled seconds in which the wheel must make stillSpeed's way along the road.
    float stillSeconds = 3.0f;
    /// Scaled seconds from the launch in which the wheel must enter the finish, or it has stalled.
    float roadSeconds = 44.0f;

    /// Raised when a wheel loses its level, just before LevelEnd(false).
    static inline engine::RunEvent<PlayAreaLoss> OnAnyLevelLost;

    /// True while `position` lies inside the playing area.
    bool Contains(const glm::vec3& position) const;

    /// Listens to the level end and to the finish's segments.
    void OnEnable() override;
    /// Watches the launched wheel each physics step.
    void FixedUpdate() override;

private:
    void Lose(PlayAreaLoss loss);

    // True once the wheel has made too little way: in the present window, or to the finish in roadSeconds.
    bool HasStalled(float z, float dt);

    bool decided = false;
    bool finishEntered = false;
    bool segmentReached = false;
    bool launched = false;
    float outsideTime = 0.0f;
    float roadTime = 0.0f;
    // The way along the road is measured from where the wheel was as the window began.
    float windowStartZ = 0.0f;
    float windowTime = 0.0f;
};
