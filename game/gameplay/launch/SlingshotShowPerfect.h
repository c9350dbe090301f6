#pragma once
// Rates the release: a release near the top of the pull is praised as perfect, a fair one
// gets a normal word, a weak one nothing.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Slingshot;

/// How well a release was timed.
enum class ReleaseRating { None, Good, Perfect };

class SlingshotShowPerfect : public engine::Component {
public:
    /// A release strictly above this share of the ceiling is perfect.
    float minPerfectPercent = 0.9f;
    /// A release strictly above this share (and not perfect) is good.
    float minGoodPercent = 0.5f;

    /// Takes the slingshot on the same object.
    void Awake() override;
    /// Listens to the release.
    void OnEnable() override;

    /// Shows the praise word the release earned (nothing for a weak one).
    void ShowPerfect();
    /// The rating of a launch with `launchPower` under the ceiling `ceiling`; a ceiling of 0
    /// (no power set yet) rates nothing.
    ReleaseRating Rate(float launchPower, float ceiling) const;

private:
    engine::Ref<Slingshot> slingshot;
};
