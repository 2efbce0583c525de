/*
 * Loads the motorcycle's figures all or nothing. Load reads the file and hands it to Check, and a
 * file that passes has its numbers copied over the built-in defaults. The kFigures table drives
 * both the check and the copy through member pointers, so a figure is added as a member plus one
 * row here.
 */
#include "game/vehicles/MotorcycleTuning.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/scene/NumberFile.h"

namespace sawari {

namespace {
// Ceiling for figures with no practical maximum; infinity still fails, being greater than the
// largest float.
constexpr float kAny = std::numeric_limits<float>::max();

struct Figure {
    const char* key;
    float MotorcycleTuning::*member;
    float min, max;  // inclusive
};

// Every figure the file must hold, with the range a rideable machine stays in.
constexpr Figure kFigures[] = {
    {"bodyMass", &MotorcycleTuning::bodyMass, 1, 10000},
    {"classicMass", &MotorcycleTuning::classicMass, 1, 100000},
    {"classicMotorTorque", &MotorcycleTuning::classicMotorTorque, 0, kAny},
    {"classicBrakeTorque", &MotorcycleTuning::classicBrakeTorque, 0, kAny},
    {"classicDownForce", &MotorcycleTuning::classicDownForce, 0, kAny},
    {"classicSpring", &MotorcycleTuning::classicSpring, 1, kAny},
    {"classicDamper", &MotorcycleTuning::classicDamper, 0, kAny},
    {"centerOfMassHeight", &MotorcycleTuning::centerOfMassHeight, -5, 5},
    {"centerOfMassBack", &MotorcycleTuning::centerOfMassBack, -5, 5},
    {"wheelRadius", &MotorcycleTuning::wheelRadius, 0.05f, 2},
    {"wheelbaseHalf", &MotorcycleTuning::wheelbaseHalf, 0.1f, 5},
    {"suspensionTravel", &MotorcycleTuning::suspensionTravel, 0.01f, 2},
    {"frontSidewaysGrip", &MotorcycleTuning::frontSidewaysGrip, 0.01f, 10},
    {"capsuleHeight", &MotorcycleTuning::capsuleHeight, -5, 5},
    {"capsuleRadius", &MotorcycleTuning::capsuleRadius, 0.01f, 5},
    {"capsuleLength", &MotorcycleTuning::capsuleLength, 0.02f, 10},
};

// Why the numbers cannot make the machine, or empty when they can.
std::string Check(const NumberFile& file) {
    if (!file.ok()) return file.error();
    for (const Figure& f : kFigures) {
        auto it = file.numbers().find(f.key);
        if (it == file.numbers().end()) return std::string("\"") + f.key + "\" is missing";
        // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused
        // too. For wheelRadius, 2 passes and 2.1 does not.
        if (!(it->second >= f.min && it->second <= f.max)) {
            return std::string("\"") + f.key + "\" is out of its range";
        }
    }
    // The reverse pass: the loop above finds figures that are absent, this one finds numbers no
    // row claims.
    for (const auto& [key, value] : file.numbers()) {
        bool known = false;
        for (const Figure& f : kFigures) known = known || key == f.key;
        // A misspelt figure would otherwise quietly ride on its default.
        if (!known) return "\"" + key + "\" is not a motorcycle figure";
    }
    return {};
}
}  // namespace

MotorcycleTuning MotorcycleTuning::Load(std::string_view path) {
    MotorcycleTuning tuning;
    NumberFile file = NumberFile::Read(path);
    tuning.problem = Check(file);
    if (!tuning.problem.empty()) {
        Debug::LogWarning("Motorcycle: '", Debug::Escape(path), "' ", Debug::Escape(tuning.problem),
                          "; the built-in machine is used");
        return tuning;
    }
    // Check has found each of these keys, so find needs no test against end here. Copying only
    // after the whole check keeps file and default figures from mixing.
    for (const Figure& f : kFigures) {
        tuning.*f.member = static_cast<float>(file.numbers().find(f.key)->second);
    }
    tuning.fromFile = true;
    return tuning;
}

}  // namespace sawari
