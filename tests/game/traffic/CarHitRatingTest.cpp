// The hit rating: the broken share of the model's joints, strictly above 0.75 perfect,
// strictly above 0.5 good, else nothing (a model without joints rates nothing), shown three
// real seconds after the break.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TrafficTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/traffic/CarShowPerfect.h"
#include "game/ui/PerfectTextController.h"
#include "game/ui/build/ScreenBuilders.h"

namespace {

using traffictest::TrafficTest;

class HitRating : public TrafficTest {
protected:
    // A car whose model is `joints` bare fixed joints, `broken` of them broken.
    Car* BareCar(int joints, int broken) {
        engine::GameObject* root = engine::GameObject::Create("Car");
        // Kept inactive while it is put together, so that the car becomes active only once its
        // model and its rating component are in place.
        root->SetActive(false);
        engine::GameObject* modelObject = engine::GameObject::Create("Model", &root->GetTransform());
        auto* model = modelObject->AddComponent<CarModel>();
        std::vector<engine::FixedJoint*> made;
        for (int i = 0; i < joints; ++i) {
            engine::GameObject* part = engine::GameObject::Create("Part", &modelObject->GetTransform());
            part->AddComponent<engine::Rigidbody>();
            made.push_back(part->AddComponent<engine::FixedJoint>());
        }
        auto* car = root->AddComponent<Car>();
        car->carModel = model;
        root->AddComponent<CarShowPerfect>();
        root->SetActive(true);
        // One frame passes with every joint whole before some are destroyed, so the share is taken
        // of the full number and not of those left over.
        Run(1);
        // Destroying the joint component stands in for a physical break; the frame after it lets
        // the removal take effect before the caller rates the car.
        for (int i = 0; i < broken; ++i) engine::Destroy(made[static_cast<std::size_t>(i)]);
        Run(1);
        return car;
    }
};

TEST_F(HitRating, TheBrokenShareOfTheJointsRatesTheHitWithStrictThresholds) {
    BuildWorld();
    struct Case {
        int joints, broken;
        CarHitRating rating;
    };
    // With 8 joints both thresholds are hit exactly: 7/8 = 0.875 is perfect, 6/8 = 0.75 only good,
    // 5/8 = 0.625 good and 4/8 = 0.5 nothing. These shares are exact in binary, so no rounding
    // blurs the strict comparison. The last case has no joints to divide by.
    for (const Case c : {Case{8, 7, CarHitRating::Perfect}, Case{8, 6, CarHitRating::Good}, Case{8, 5, CarHitRating::Good},
                         Case{8, 4, CarHitRating::None}, Case{8, 0, CarHitRating::None}, Case{0, 0, CarHitRating::None}}) {
        SCOPED_TRACE(std::to_string(c.broken) + " of " + std::to_string(c.joints));
        Car* car = BareCar(c.joints, c.broken);
        EXPECT_EQ(car->GetComponent<CarShowPerfect>()->Rate(), c.rating);
    }
}

TEST_F(HitRating, ThePraiseShowsThreeRealSecondsAfterTheBreak) {
    BuildWorld();
    engine::Canvas* canvas = engine::Canvas::Create("ScreenUI");
    PerfectTextController* praise = Norvex::UI::BuildPraise(&canvas->GetTransform());
    struct Case {
        int broken;
        const std::vector<std::string>* words;  // null: nothing shown
    };
    for (const Case c : {Case{7, &praise->perfectTextContent}, Case{6, &praise->normalTextContent}, Case{3, nullptr}}) {
        SCOPED_TRACE(c.broken);
        Car* car = BareCar(8, c.broken);
        Run(1);
        // Clears the words left by the case before, so that text found later can only come from
        // this car.
        praise->perfectText->SetText("");
        engine::Time::SetTimeScale(0.2f);  // the delay is real time
        car->SetBroken();
        // At a fifth of normal speed 2.9 real seconds are just 0.58 game seconds. The praise due
        // by 3.1 real seconds would come only after 15 if the delay followed game time.
        RunSeconds(2.9);
        EXPECT_EQ(praise->perfectText->GetText(), "") << "not before three real seconds";
        RunSeconds(0.2);
        const std::string shown = praise->perfectText->GetText();
        // Any entry of the expected list is accepted, as the test does not fix which one is shown.
        if (c.words)
            EXPECT_NE(std::find(c.words->begin(), c.words->end(), shown), c.words->end()) << shown;
        else
            EXPECT_EQ(shown, "");
        engine::Time::SetTimeScale(1.0f);
        RunSeconds(3.0);
    }
}

}  // namespace
