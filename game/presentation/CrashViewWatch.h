#pragma once
// Watches the crash views for the run summary: counts the frames the rig films a crash (the
// crash view itself and its glide back to the follow view) and those of them in which neither
// the wheel nor any part of a car of the level is on screen (a view of only grass or water).
// It only reads; nothing in the game depends on it. With --verbose each such frame is logged.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Aabb.h"
#include "engine/render/Camera.h"

class CrashViewWatch : public engine::Component {
public:
    /// Share of the screen a subject's box must cover, where it is on screen, to count as filmed
    /// (0.001: about 30 x 30 pixels of a 720 x 1280 screen, a car seen from 40 units away).
    float minScreenShare = 0.001f;
    /// Real seconds after a crash view hands back to the follow view that still count as its frames.
    float handBackSeconds = 0.75f;

    /// Frames of the present level filmed in a crash view.
    long CrashFrames() const { return crashFrames; }
    /// Of those, the frames with no subject on screen.
    long CrashFramesWithoutSubject() const { return framesWithoutSubject; }
    /// Starts the count of a new level.
    void ResetCounts();

    /// Checks the frame as it is about to be drawn (after every update that moves the rig).
    void LateUpdate() override;
    /// After the rig and the game's own late updates.
    int ExecutionOrder() const override { return 1000; }

    /// True when one of `subjects` (world boxes) covers at least `minShare` of `camera`'s
    /// view: the part of its projected box that lies in front of the camera and on screen.
    static bool ViewHoldsSubject(const engine::Camera& camera, const std::vector<engine::Aabb>& subjects, float minShare);

private:
    std::vector<engine::Aabb> subjects;  // kept between frames for its memory
    long crashFrames = 0;
    long framesWithoutSubject = 0;
    bool filming = false;        // the last frame was a crash view or its glide back
    double handBackUntil = -1.0; // real time the glide back stops counting
};
