// The motorcycle's figures come from its data file; a file that cannot make the machine is one
// log line and the built-in machine.
#include "game/vehicles/MotorcycleTuning.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/vehicles/MotorcycleTemplate.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "riding/motorcycle/qvMotorcycle.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// The shipped file with one figure's text replaced (or the whole text when `figure` is empty).
std::string ShippedWith(const std::string& figure, const std::string& value) {
    MotorcycleTuning t;
    std::string text =
        "{\"_comment\": \"a note\", \"bodyMass\": 230, \"classicMass\": 3000, "
        "\"classicMotorTorque\": 2500, \"classicBrakeTorque\": 5000, "
        "\"classicDownForce\": 15, \"classicSpring\": 133000, "
        "\"classicDamper\": 16900, \"centerOfMassHeight\": 0.35, "
        "\"centerOfMassBack\": -0.4, \"wheelRadius\": 0.32, "
        "\"wheelbaseHalf\": 0.7, \"suspensionTravel\": 0.2, "
        "\"frontSidewaysGrip\": 0.75, \"capsuleHeight\": 0.62, "
        "\"capsuleRadius\": 0.28, \"capsuleLength\": 1.6}";
    if (figure.empty()) return text;
    // The quotes and the colon make the match cover the whole name. A figure that is not in the
    // text leaves the text unchanged.
    const std::string key = "\"" + figure + "\": ";
    size_t at = text.find(key);
    if (at == std::string::npos) return text;
    // The cut runs from the opening quote of the name to the next comma or brace, so the
    // replacement must bring its own name: "bodyMass": 230 gives way to "bodyMass": 300. This
    // works because the figures are plain numbers without commas or braces.
    size_t end = text.find_first_of(",}", at);
    return text.substr(0, at) + value + text.substr(end);
}

TEST(MotorcycleTuning, TheShippedFileIsReadAndMakesTheMachine) {
    test::TestWorld world;
    MotorcycleTuning t = MotorcycleTuning::Load();
    EXPECT_TRUE(t.fromFile) << t.problem;
    EXPECT_EQ(t.problem, "");
    GameObject& bike = world.scene().Instantiate(MotorcycleTemplate(MakeMotorcycleGrounds().data));
    EXPECT_EQ(bike.GetComponent<Rigidbody>()->mass, t.bodyMass);
    EXPECT_EQ(bike.GetComponent<qvMotorcycle>()->maxMotorTorque, t.motorTorque());
    // A refused file is reported in a line with this prefix, so a good file must leave none.
    for (const std::string& line : world.log()) {
        EXPECT_EQ(line.find("Motorcycle: '"), std::string::npos) << line;
    }
}

TEST(MotorcycleTuning, AFileOfOtherFiguresMakesThatMachine) {
    test::TempDir dir;
    const std::string path = dir / "heavy.json";
    // Heavier, with the pushes scaled to the new mass and the notes skipped.
    std::ofstream(path) << ShippedWith("bodyMass", "\"bodyMass\": 300");
    MotorcycleTuning t = MotorcycleTuning::Load(path);
    ASSERT_TRUE(t.fromFile) << t.problem;
    EXPECT_EQ(t.bodyMass, 300);
    // The classic figures belong to a mass of 3000 and scale with the body: 2500 * 300 / 3000 =
    // 250 for the torque, and 133000 * 300 / 3000 = 13300 for the spring.
    EXPECT_FLOAT_EQ(t.motorTorque(), 250);
    EXPECT_FLOAT_EQ(t.spring(), 13300);
    test::TestWorld world;
    GameObject& bike =
        world.scene().Instantiate(MotorcycleTemplate(MakeMotorcycleGrounds().data, t));
    EXPECT_EQ(bike.GetComponent<Rigidbody>()->mass, 300);
    EXPECT_FLOAT_EQ(bike.GetComponent<qvMotorcycle>()->maxMotorTorque, 250);
    // The scaled spring has to reach the wheel itself, not just the loaded figures.
    EXPECT_FLOAT_EQ(bike.transform()
                        .Find("FrontWheel")
                        ->gameObject()
                        .GetComponent<WheelCollider>()
                        ->suspensionSpring.spring,
                    13300);
}

TEST(MotorcycleTuning, AFileThatCannotMakeTheMachineIsOneLineAndTheBuiltInOne) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file at all
        const char* says;  // in the log line
    };
    // These strings are named here because the cases keep bare pointers into them, so they must
    // outlive the table. 1e999 is beyond the largest double, about 1.8e308. The misspelt row keeps
    // the right damper too, so the unknown name is its only fault. The underscore turns the grip
    // into a note, which leaves the figure itself missing.
    const std::string bad[] = {
        ShippedWith("bodyMass", "\"bodyMass\": \"heavy\""),
        ShippedWith("bodyMass", "\"bodyMass\": 0"),
        ShippedWith("wheelRadius", "\"wheelRadius\": -0.32"),
        ShippedWith("classicSpring", "\"classicSpring\": 1e999"),
        ShippedWith("classicDamper", "\"classicDamper\": 16900, \"clasicDamper\": 1"),
        ShippedWith("frontSidewaysGrip", "\"_frontSidewaysGrip\": 0.5"),
        ShippedWith("", "") + "{",
    };
    const Case cases[] = {
        {"missing", nullptr, "cannot open"},
        {"empty", "", "bad JSON"},
        {"not an object", "[230, 3000]", "not a JSON object"},
        {"a figure in words", bad[0].c_str(), "\"bodyMass\" is not a number"},
        {"a weightless body", bad[1].c_str(), "\"bodyMass\" is out of its range"},
        {"a negative wheel", bad[2].c_str(), "\"wheelRadius\" is out of its range"},
        {"an endless spring", bad[3].c_str(), "number overflow"},
        {"a misspelt figure", bad[4].c_str(), "\"clasicDamper\" is not a motorcycle figure"},
        {"a figure left out", bad[5].c_str(), "\"frontSidewaysGrip\" is missing"},
        {"trailing garbage", bad[6].c_str(), "bad JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string path = dir / "motorcycle.json";
        // A null text writes no file, while an empty text still creates one; the first cannot be
        // opened and the second cannot be parsed.
        if (c.text) std::ofstream(path) << c.text;
        // The world is made before the load so that its log can hold the line the load writes.
        test::TestWorld world;
        MotorcycleTuning t = MotorcycleTuning::Load(path);
        EXPECT_FALSE(t.fromFile);
        EXPECT_NE(t.problem.find(c.says), std::string::npos) << t.problem;
        // A default-constructed tuning holds the built-in figures, so a refused file must leave
        // the same values as never reading one.
        const MotorcycleTuning builtIn;
        EXPECT_EQ(t.bodyMass, builtIn.bodyMass);
        EXPECT_EQ(t.motorTorque(), builtIn.motorTorque());
        EXPECT_EQ(t.frontSidewaysGrip, builtIn.frontSidewaysGrip);
        // Only lines with the tuning's prefix count, so other messages do not matter. The one line
        // must name both the file and the reason, and a second line for the same file fails the
        // case.
        int lines = 0;
        for (const std::string& line : world.log()) {
            if (line.find("Motorcycle: '") == std::string::npos) continue;
            ++lines;
            EXPECT_NE(line.find(path), std::string::npos) << line;
            EXPECT_NE(line.find(c.says), std::string::npos) << line;
        }
        EXPECT_EQ(lines, 1);
    }
}

}  // namespace
}  // namespace sawari
