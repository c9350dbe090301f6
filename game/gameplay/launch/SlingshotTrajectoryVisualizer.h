#pragma once
// The line of marching points that shows where the slingshot points while the player aims:
// points along the fire point's forward direction, tilted down a little as a whole, each
// sliding toward its successor's place so the line marches forward.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"

class Slingshot;

class SlingshotTrajectoryVisualizer : public engine::Component {
public:
    /// Template of one point; carries a TrajectoryPointOutline.
    engine::Ref<engine::GameObject> trajectoryAsset;
    /// Number of points N.
    int trajectoryPointsCount = 50;
    /// Spacing of the points as a fraction of drawDistance.
    float pointDistance = 0.1f;
    /// Parent of the points; shown and hidden as a whole.
    engine::Ref<engine::GameObject> trajectoryPointsHolder;
    /// Scale factor of a point by its place i / N in the line.
    engine::AnimationCurve trajectoryPointsScaleCurve;
    /// Marching speed, phase units per scaled second.
    float trajectoryPointsMoveSpeed = 1.0f;
    /// Length factor of the line, world units.
    float drawDistance = 100.0f;
    /// Outline width of the first point; it thins linearly toward the last.
    float outlineWidth = 2.0f;
    /// Degrees the whole line is turned down about the world x axis through the world origin.
    static constexpr float TiltDegrees = 10.0f;
    /// Lowest height of a point above the slingshot's base (the road): where the tilted line
    /// meets the road the points run on along it instead of sinking out of sight.
    float minHeightAboveBase = 0.2f;

    /// The marching phase, 0 to just over 1.
    float Theta() const { return theta; }
    /// The point instances, first to last.
    const std::vector<engine::Ref<engine::GameObject>>& VisualizationPoints() const { return visualizationPoints; }

    /// Takes the slingshot on the same object.
    void Awake() override;
    /// Listens to the aim, then makes the points (hidden).
    void Start() override;

    /// Draws the line and shows it.
    void Slingshot_OnBeginAim();
    /// Draws the line.
    void Slingshot_OnAiming();
    /// Hides the line.
    void Slingshot_OnRelease();
    /// The point t (in drawDistance units) along the fire point's forward direction.
    glm::vec3 PointPosition(float t) const;
    /// Resets the phase once it has passed 1, then advances it by this frame.
    void CalculateTheta();
    /// Makes the N points under the holder, with outlines thinning along the line, and hides them.
    void CreateVisualiztionPoints();
    /// Places and sizes every point for the present phase.
    void DrawTrajectory();

private:
    void SetHolderActive(bool value);

    float theta = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> visualizationPoints;
    engine::Ref<Slingshot> slingshot;
};
