/*
 * Checks that a button's clicks and a slider's value changes reach their listeners when they
 * should and stay silent otherwise. Each test builds its own TestWorld, spawns a control and a
 * Counter, and hooks the Counter to the control's event, so the count or the list shows what was
 * reported. The button is driven both by direct Click() calls and by on-screen presses that take
 * effect as the world is stepped.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

class Counter : public Behaviour {
public:
    int clicks = 0;
    std::vector<float> values;
    void OnClick() { ++clicks; }
    void OnValue(float v) { values.push_back(v); }
};

TEST(Button, ClicksOnlyWhenUsable) {
    test::TestWorld world;
    auto& button = world.Spawn<Button>("Accept");
    auto& counter = world.Spawn<Counter>();
    button.onClick.AddListener(&counter, &Counter::OnClick);
    struct Row {
        bool interactable, enabled, shown, clicks;
    } rows[] = {
        {true, true, true, true},    // usable
        {false, true, true, false},  // greyed out
        {true, false, true, false},  // component switched off
        {true, true, false, false},  // hidden object
    };
    // Running total across the rows, as the counter is not reset: the first row brings it to 1,
    // and a stray click in a later row would push it past that.
    int expected = 0;
    for (const Row& r : rows) {
        button.interactable = r.interactable;
        button.SetEnabled(r.enabled);
        button.gameObject().SetActive(r.shown);
        EXPECT_EQ(button.Click(), r.clicks);
        expected += r.clicks ? 1 : 0;
        EXPECT_EQ(counter.clicks, expected);
    }
}

TEST(Slider, KeepsValueInRangeAndReportsChanges) {
    test::TestWorld world;
    auto& slider = world.Spawn<Slider>();
    auto& counter = world.Spawn<Counter>();
    slider.onValueChanged.AddListener(&counter, &Counter::OnValue);
    slider.minValue = 0;
    slider.maxValue = 100;
    slider.SetValue(150);  // clamped to 100
    slider.SetValue(100);  // no change: silent
    slider.SetValue(-20);  // clamped to 0
    slider.wholeNumbers = true;
    slider.SetValue(42.6f);  // rounded
    // Only the three real changes are listed; 42.6 is reported as 43, which is 43 / 100 = 0.43 of
    // the range.
    EXPECT_EQ(counter.values, (std::vector<float>{100, 0, 43}));
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.43f);
    slider.SetValueWithoutNotify(7);
    EXPECT_FLOAT_EQ(slider.value(), 7);
    EXPECT_EQ(counter.values.size(), 3u);
}

}  // namespace
}  // namespace sawari

namespace sawari {
namespace {

// A press of the on-screen button under the object's name clicks it once, on the frame it goes
// down; a hidden button or another name does nothing.
TEST(Button, AnOnScreenPressUnderItsNameClicksIt) {
    test::TestWorld world;
    auto& button = world.Spawn<Button>("Accept");
    auto& counter = world.Spawn<Counter>();
    button.onClick.AddListener(&counter, &Counter::OnClick);
    world.input().SetOnScreenButton("Accept", true);
    world.Step(3);
    EXPECT_EQ(counter.clicks, 1) << "held down: one click";
    world.input().SetOnScreenButton("Accept", false);
    world.input().TapOnScreenButton("Close");
    world.Step(2);
    EXPECT_EQ(counter.clicks, 1) << "another name";
    button.gameObject().SetActive(false);
    world.input().TapOnScreenButton("Accept");
    world.Step(2);
    EXPECT_EQ(counter.clicks, 1) << "hidden";
    button.gameObject().SetActive(true);
    // The total ends at 2, not 3: the tap made while the object was hidden is not saved up and
    // delivered once it shows again.
    world.input().TapOnScreenButton("Accept");
    world.Step(2);
    EXPECT_EQ(counter.clicks, 2);
}

}  // namespace
}  // namespace sawari
