#pragma once
// How crashes are recorded and how the best one plays again behind the win screen
// (content/replay.json).

/// The recording's budget and the replay's pace and camera.
struct CrashReplayTuning {
    /// Scaled seconds recorded from each car hit.
    float recordSeconds = 2.5f;
    /// Poses taken per scaled second (played back smoothed between them).
    float samplesPerSecond = 60.0f;
    /// Most bodies one recording follows (the wheel and the car's parts; the rest are left out).
    int maxTracks = 96;
    /// Scaled seconds of the crash played per real second on the win screen.
    float speed = 0.35f;
    /// Real seconds after the win before the replay starts (the screen fades in meanwhile).
    float startDelay = 0.4f;
    /// The camera circles the crash: distance and height from its centre, where it starts
    /// (degrees about the vertical, 0 looking back down the road) and how fast it turns.
    float orbitDistance = 12.0f;
    float orbitHeight = 6.0f;
    float orbitStartAngle = 40.0f;
    float orbitDegreesPerSecond = 10.0f;
    /// How far above the crash's centre the camera aims, so the wreck shows below the panel.
    float aimAbove = 4.4f;
    /// Pitch of the replayed sounds (slowed with the crash).
    float soundPitch = 0.7f;
};
