/*
 * Pairs a name with a loader; the road comes first because the UI borrows its parts.
 */
#include "DemoScene.h"

#include "DemoHud.h"
#include "DemoRoad.h"

engine::SceneEntry DemoScene() {
    return {"Demo", [](engine::Scene&) {
                const demo::RoadParts road = demo::BuildRoad();
                demo::BuildHud(*road.wheel, *road.sparks);
            }};
}
