/*
 * Turns the launch power at the moment of release into a praise word: the release event calls
 * ShowPerfect, which rates power against the present ceiling and passes the result to the text
 * controller.
 */
#include "game/gameplay/launch/SlingshotShowPerfect.h"

#include "game/gameplay/launch/Slingshot.h"
#include "game/ui/PerfectTextController.h"

void SlingshotShowPerfect::Awake() { slingshot = GetComponent<Slingshot>(); }

void SlingshotShowPerfect::OnEnable() {
    if (Slingshot* sling = slingshot.Get()) Listen(sling->OnRelease, &SlingshotShowPerfect::ShowPerfect);
}

ReleaseRating SlingshotShowPerfect::Rate(float launchPower, float ceiling) const {
    // Written as a negation so that a NaN ceiling is rejected along with zero and negative ones,
    // before the division.
    if (!(ceiling > 0.0f)) return ReleaseRating::None;
    const float share = launchPower / ceiling;
    // With a ceiling of 50 and the default limits, 46 gives 0.92 and is perfect, while 30 gives
    // 0.6 and is good.
    if (share > minPerfectPercent) return ReleaseRating::Perfect;
    if (share > minGoodPercent) return ReleaseRating::Good;
    return ReleaseRating::None;
}

void SlingshotShowPerfect::ShowPerfect() {
    const Slingshot* sling = slingshot.Get();
    PerfectTextController* words = PerfectTextController::Instance();
    if (!sling || !words) return;
    switch (Rate(sling->LaunchPower(), sling->CurrentMaxForcePower())) {
        case ReleaseRating::Perfect: words->ShowPerfect(); break;
        case ReleaseRating::Good: words->ShowNormal(); break;
        case ReleaseRating::None: break;
    }
}
