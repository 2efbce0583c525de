/*
 * Drives the dial and the status icon directly and reads the result back from the scene objects
 * they change. DialWorld builds a needle, texts, sliders and a background, wires them into the
 * dial and gives it the RPM range; the needle tests compare its direction with the vector At
 * returns. The bar test also subscribes the dial to a health controller, so those values arrive by
 * event. StatusWorld pairs an icon with its status component, whose hiding depends on simulated
 * time, so the order and length of the Simulate calls matter there.
 */
#include "riding/motorcycle/qvSpeedometer.h"

#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "riding/common/qvHealthController.h"
#include "riding/motorcycle/qvVehicleStatus.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// The dial as the motorcycle's children carry it, with the motorcycle's 800..8000 RPM range.
struct DialWorld : test::TestWorld {
    qvSpeedometer* dial = nullptr;
    GameObject* background = nullptr;
    RectTransform* needle = nullptr;
    Text *speed = nullptr, *gear = nullptr;
    Slider *health = nullptr, *stamina = nullptr;

    DialWorld() {
        GameObject& root = Create("Speedometer");
        background = &Create("BG", &root.transform());
        needle = &Create("Needle", &root.transform()).AddComponent<RectTransform>();
        speed = &Create("Speed", &root.transform()).AddComponent<Text>();
        gear = &Create("Gear", &root.transform()).AddComponent<Text>();
        health = &Create("Health", &root.transform()).AddComponent<Slider>();
        stamina = &Create("Stamina", &root.transform()).AddComponent<Slider>();
        dial = &root.AddComponent<qvSpeedometer>();
        dial->speedometerBG = background;
        dial->needleTransform = needle;
        dial->speedText = speed;
        dial->gearText = gear;
        dial->healthSlider = health;
        dial->staminaSlider = stamina;
        dial->InitilaizeEngineRPM(800, 8000);
    }
    // The needle's direction in the dial's plane, from its world rotation.
    Vector3 NeedleDirection() const { return needle->transform().rotation() * Vec3::right; }
};

// Unit vector at this angle from the +x axis, to set against the needle's rotated right vector.
// Comparing directions instead of Euler angles avoids wrap-around: -157.5 and 202.5 degrees are
// the same direction.
Vector3 At(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r), 0};
}

// The angle counts from 0 RPM, not from the idle speed of 800: idle already stands 27 degrees into
// the sweep, at 180 - 27 = 153. At 10000 the sweep is 337.5 degrees, and a needle clamped to the
// range would stop at -90.
TEST(qvSpeedometer, NeedleSweepsWithRPMUnclamped) {
    struct Case {
        float rpm, degrees;  // 180 + rpm × (-270) / 8000
    } cases[] = {
        {0, 180},         {800, 153},   // idle
        {4000, 45},       {8000, -90},  // top of the range
        {10000, -157.5f},               // beyond the top: past -90
    };
    // A new dial for each row, so a needle left in place by the row before cannot satisfy the
    // check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rpm);
        DialWorld w;
        w.dial->SetSpeed(0, c.rpm, 1);
        EXPECT_NEAR(Vec3::Distance(w.NeedleDirection(), At(c.degrees)), 0, 1e-5f);
    }
}

TEST(qvSpeedometer, NeedleResetsOnRangeAndWhenDisabled) {
    DialWorld w;
    // Moves the needle to -90 first; disabling then has to bring it all the way back to 180.
    w.dial->SetSpeed(0, 8000, 1);
    w.dial->SetEnabled(false);
    EXPECT_NEAR(Vec3::Distance(w.NeedleDirection(), At(180)), 0, 1e-5f);
    // A range of 0 would divide by zero: the needle keeps its place.
    w.dial->SetEnabled(true);
    // Half the range puts the needle at 45. The later call asks for 8000 with a maximum of 0, so
    // 45 shows the call left the needle alone; the old range would have given -90.
    w.dial->SetSpeed(0, 4000, 1);
    w.dial->engineRPM.max = 0;
    w.dial->SetSpeed(0, 8000, 1);
    EXPECT_NEAR(Vec3::Distance(w.NeedleDirection(), At(45)), 0, 1e-5f);
}

TEST(qvSpeedometer, SpeedAndGearLetters) {
    struct Case {
        float kmh;
        int gear;
        const char* speed;
        const char* letter;
        Color color;
    } cases[] = {
        {29.9f, 1, "29", "D", Color(0, 1, 0, 1)},  // truncated, drive in green
        {0, 0, "0", "N", Color(1, 1, 1, 1)},       // neutral in white
        {4.2f, -1, "4", "R", Color(1, 0, 0, 1)},   // reverse in red
        {120, 3, "120", "D", Color(0, 1, 0, 1)},   // any positive gear is drive
    };
    // The fraction is dropped by the cast below, before the dial sees the speed. The dial itself
    // is held to the number's text and to the letter and colour chosen by the gear's sign.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        DialWorld w;
        w.dial->SetSpeed(static_cast<int>(c.kmh), 800, c.gear);  // the motorcycle truncates
        EXPECT_EQ(w.speed->text, c.speed);
        EXPECT_EQ(w.gear->text, c.letter);
        EXPECT_EQ(w.gear->color, c.color);
    }
}

TEST(qvSpeedometer, BarsFollowTheMotorcycleEvents) {
    DialWorld w;
    auto& bikeHealth = w.Spawn<qvHealthController>("Motorcycle");
    // Subscribed before the first step, so events the controller raises while starting reach the
    // dial too.
    bikeHealth.onChangeMaxHealth.AddListener(w.dial, &qvSpeedometer::OnChangeMaxHealth);
    bikeHealth.onChangeHealth.AddListener(w.dial, &qvSpeedometer::OnChangedHealth);
    w.Step();  // health filled at start
    w.dial->InitilaizeMaxHealth(float(bikeHealth.maxHealth));
    // Initialising sets the maximum and also fills the bar: the value reads 50 with no change
    // event sent.
    w.dial->InitilaizeMaxStamina(50);
    EXPECT_EQ(w.health->maxValue, 100);
    EXPECT_EQ(w.health->value(), 100);
    EXPECT_EQ(w.stamina->value(), 50);

    bikeHealth.SetCurrentHealth(40);
    EXPECT_EQ(w.health->value(), 40);
    // The event carries the change; the bar's maximum follows the controller's maximum.
    bikeHealth.ChangeMaxHealth(50);
    // Compared with the controller's own maximum because the event argument is only the
    // difference, 50; taken as a capacity it would shrink the bar.
    EXPECT_EQ(w.health->maxValue, float(bikeHealth.maxHealth));
    // 100 + 50 - 150 leaves a maximum of exactly 0, and the value, last checked at 40, has to come
    // down with it.
    bikeHealth.ChangeMaxHealth(-150);
    EXPECT_EQ(w.health->maxValue, 0);
    EXPECT_EQ(w.health->value(), 0);

    w.dial->OnChangeMaxStamina(30);  // the stamina event carries the new capacity
    EXPECT_EQ(w.stamina->maxValue, 30);
    // The bar held 50, more than the new capacity, so its value must drop to 30 as well.
    EXPECT_EQ(w.stamina->value(), 30);
    w.dial->OnChangeStamina(12.5f);
    EXPECT_EQ(w.stamina->value(), 12.5f);

    // The bars are optional.
    w.dial->healthSlider = nullptr;
    w.dial->staminaSlider = nullptr;
    // No expectation follows: these calls pass by returning normally with both sliders null.
    w.dial->InitilaizeMaxHealth(10);
    w.dial->OnChangeMaxHealth(5);
    w.dial->OnChangeStamina(1);
}

TEST(qvSpeedometer, BackgroundShowsWithTheEngine) {
    DialWorld w;
    w.dial->DisplaySpeedometer(false);
    EXPECT_FALSE(w.background->activeSelf());
    w.dial->DisplaySpeedometer(true);
    EXPECT_TRUE(w.background->activeSelf());
}

struct StatusWorld : test::TestWorld {
    GameObject& icon = Create("Icon");
    Image& image = icon.AddComponent<Image>();
    qvVehicleStatus* status = nullptr;
    StatusWorld() {
        GameObject& g = Create("Status");
        // The icon is assigned while this scope is still open. The first status test expects it
        // hidden as soon as the constructor returns, without a Step.
        Scene::BuildScope build(scene());
        status = &g.AddComponent<qvVehicleStatus>();
        status->vehicleIconObj = &icon;
    }
};

TEST(qvVehicleStatus, HiddenPositiveAndNegativeForAWhile) {
    StatusWorld w;
    EXPECT_FALSE(w.icon.activeSelf());  // hidden from creation
    w.status->SetStatus(1);
    EXPECT_TRUE(w.icon.activeSelf());
    EXPECT_EQ(w.image.color, Color(0, 1, 0, 1));
    w.status->SetStatus(2);
    EXPECT_TRUE(w.icon.activeSelf());  // negative leaves visibility alone
    EXPECT_EQ(w.image.color, Color(1, 0, 0, 1));
    // 1.9 s and then 2.1 s lie on either side of the two-second delay that the negative status
    // starts.
    w.Simulate(1.9f);
    EXPECT_TRUE(w.icon.activeSelf());
    w.Simulate(0.2f);
    EXPECT_FALSE(w.icon.activeSelf());
    w.status->SetStatus(7);  // unknown: nothing
    EXPECT_FALSE(w.icon.activeSelf());
    w.status->SetStatus(2);  // negative while hidden stays hidden
    EXPECT_FALSE(w.icon.activeSelf());
}

TEST(qvVehicleStatus, TheScheduledHideIsNotCancelledByALaterStatus) {
    StatusWorld w;
    w.status->SetStatus(1);
    w.Simulate(0.5f);
    w.status->SetStatus(2);  // hide due at 2.5 s
    w.Simulate(0.5f);
    // Shown again 1.0 s in, with the hide from 0.5 s still pending. If this call restarted the
    // wait, the icon would last until 3.0 s and the check at 2.6 s would fail.
    w.status->SetStatus(1);
    EXPECT_EQ(w.image.color, Color(0, 1, 0, 1));
    w.Simulate(1.4f);  // 2.4 s
    EXPECT_TRUE(w.icon.activeSelf());
    w.Simulate(0.2f);  // 2.6 s
    EXPECT_FALSE(w.icon.activeSelf());
}

}  // namespace
}  // namespace sawari
