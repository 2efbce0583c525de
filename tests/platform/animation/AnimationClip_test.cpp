#include "platform/animation/AnimationClip.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/animation/AnimationLibrary.h"
#include "support/Expect.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

using json = nlohmann::json;

std::shared_ptr<AnimationClip> Parse(const std::string& text, std::string& error) {
    return AnimationClip::Parse(json::parse(text), "test.json", error);
}

TEST(AnimationClip, SamplesBetweenKeysAndHoldsOutside) {
    std::string error;
    auto clip = Parse(R"({"length": 2, "loop": false, "bones": {
        "LeftUpperArm": {"rotation": [[0.5, 0, 0, 0], [1.5, -90, 0, 0]],
                         "position": [[0, 0, 0, 0], [2, 0.2, -0.4, 0]]}}})",
                      error);
    ASSERT_TRUE(clip) << error;
    EXPECT_FLOAT_EQ(clip->length(), 2);
    struct Row {
        float time;        // s
        float armDegrees;  // expected forward swing: slerp is linear in angle
        Vector3 offset;    // expected lerped position
    } rows[] = {
        {0.0f, 0, {0, 0, 0}},                 // before the first rotation key: held
        {0.75f, 22.5f, {0.075f, -0.15f, 0}},  // a quarter between the rotation keys
        {1.0f, 45, {0.1f, -0.2f, 0}},
        {1.5f, 90, {0.15f, -0.3f, 0}},
        {2.0f, 90, {0.2f, -0.4f, 0}},  // after the last rotation key: held
    };
    HumanoidPoseBuffer pose;
    for (const Row& r : rows) {
        clip->Sample(r.time, pose);
        const BonePose& arm = pose[static_cast<int>(HumanoidBone::LeftUpperArm)];
        Quaternion expected = Quat::AngleAxis(-r.armDegrees, Vec3::right);
        EXPECT_LT(Quat::Angle(arm.rotation, expected), 0.05f) << "t=" << r.time;
        test::ExpectVec(arm.offset, r.offset, 1e-4f);
        // A bone without keys stays at rest.
        EXPECT_LT(Quat::Angle(pose[static_cast<int>(HumanoidBone::Head)].rotation, Quat::identity),
                  1e-3f);
    }
}

TEST(AnimationClip, NormalisedTimeWrapsWhenLoopingAndClampsOtherwise) {
    std::string error;
    auto loop = Parse(R"({"length": 2, "loop": true})", error);
    auto once = Parse(R"({"length": 2})", error);
    ASSERT_TRUE(loop && once);
    EXPECT_NEAR(loop->ClipTime(1.25f), 0.5f, 1e-5f);
    EXPECT_NEAR(once->ClipTime(1.25f), 2.0f, 1e-5f);
    EXPECT_NEAR(once->ClipTime(-0.5f), 0.0f, 1e-5f);
}

TEST(AnimationClip, BadDataIsRefusedWithWhereAndWhat) {
    struct Row {
        const char* text;
        const char* expected;  // part of the error
    } rows[] = {
        {R"([1, 2])", "a clip is a JSON object"},
        {R"({"loop": true})", "length"},
        {R"({"length": -1})", "length"},
        {R"({"length": 1, "loop": "yes"})", "loop"},
        {R"({"length": 1, "speed": 2})", "speed: unknown entry"},
        {R"({"length": 1, "bones": {"Tail": {"rotation": [[0, 0, 0, 0]]}}})", "bones.Tail"},
        {R"({"length": 1, "bones": {"Head": {"rotation": [[0, 0, 0]]}}})",
         "bones.Head.rotation[0]"},
        {R"({"length": 1, "bones": {"Head": {"rotation": [[0.5, 0, 0, 0], [0.5, 1, 0, 0]]}}})",
         "times must increase"},
        {R"({"length": 1, "bones": {"Head": {"rotation": [[2, 0, 0, 0]]}}})", "outside"},
        {R"({"length": 1, "bones": {"Head": {"scale": [[0, 1, 1, 1]]}}})", "scale"},
        {R"({"length": 1, "root": {"position": []}})", "root.position"},
    };
    for (const Row& r : rows) {
        std::string error;
        EXPECT_FALSE(Parse(r.text, error)) << r.text;
        EXPECT_NE(error.find("test.json"), std::string::npos) << error;
        EXPECT_NE(error.find(r.expected), std::string::npos) << error;
    }
}

TEST(AnimationClip, RootMotionBetweenTimesInTheStartFrame) {
    std::string error;
    auto climb =
        Parse(R"({"length": 2, "root": {"position": [[0, 0, 0, 0], [2, 0.5, 0.8, 0]]}})", error);
    ASSERT_TRUE(climb) << error;
    Vector3 p;
    Quaternion r;
    climb->RootMotion(0, 1, p, r);
    test::ExpectVec(p, {0.5f, 0.8f, 0}, 1e-4f);
    climb->RootMotion(0.25f, 0.5f, p, r);
    test::ExpectVec(p, {0.125f, 0.2f, 0}, 1e-4f);
    climb->RootMotion(0.9f, 1.7f, p, r);  // stops at the end of a clip that does not loop
    test::ExpectVec(p, {0.05f, 0.08f, 0}, 1e-4f);

    // A loop moves 1 m forward per cycle while turning 90 degrees right: from 0.5 to 2.5 it
    // crosses two whole cycles' worth of motion, each turned by the cycles before it.
    auto circle = Parse(R"({"length": 1, "loop": true, "root": {
        "position": [[0, 0, 0, 0], [1, 0, 0, 1]], "rotation": [[0, 0, 0, 0], [1, 0, 90, 0]]}})",
                        error);
    ASSERT_TRUE(circle) << error;
    circle->RootMotion(0, 1, p, r);
    test::ExpectVec(p, {0, 0, 1}, 1e-4f);
    EXPECT_LT(Quat::Angle(r, Quat::Euler(0, 90, 0)), 0.05f);
    circle->RootMotion(0, 2, p, r);
    // Second metre along the turned heading (+X): (1, 0, 1).
    test::ExpectVec(p, {1, 0, 1}, 1e-4f);
    EXPECT_LT(Quat::Angle(r, Quat::Euler(0, 180, 0)), 0.05f);
}

TEST(AnimationLibrary, MissingOrDamagedFilesAreLoggedOnceAndReadAsNone) {
    test::TestWorld world;
    test::TempDir folder;
    std::ofstream(folder / "broken.json") << "{\"length\": 1,";
    std::ofstream(folder / "tree.json") << R"({"blendTree": {"type": "1D", "parameter": "Speed",
        "children": [{"clip": "nowhere", "threshold": 0}]}})";
    AnimationLibrary library(folder.path().string());
    struct Row {
        const char* name;
        const char* expected;
    } rows[] = {{"missing", "cannot be read"},
                {"broken", "not valid JSON"},
                {"tree", "children[0]"},
                {"../escape", "not a motion name"}};
    for (const Row& r : rows) {
        std::string error;
        EXPECT_FALSE(library.Load(r.name, error));
        EXPECT_NE(error.find(r.expected), std::string::npos) << error;
        EXPECT_EQ(library.Find(r.name), nullptr);
        EXPECT_EQ(library.Find(r.name), nullptr);
    }
    int lines = 0;
    for (const std::string& l : world.log()) lines += l.find("Animation '") != std::string::npos;
    EXPECT_EQ(lines, 4);  // once per name however often it is asked for
}

// A number where a name belongs, a folder or a fifo where a file belongs: each is a reason
// naming the file, never a throw or a wait.
TEST(AnimationLibrary, WrongTypesFoldersAndFifosAreReasonsNotThrows) {
    test::TempDir folder;
    std::ofstream(folder / "typed.json") << R"({"blendTree": {"type": 1, "parameter": "Speed",
        "children": [{"clip": "idle", "threshold": 0}]}})";
    std::ofstream(folder / "param.json") << R"({"blendTree": {"type": "1D", "parameter": 3,
        "children": [{"clip": "idle", "threshold": 0}]}})";
    std::ofstream(folder / "child.json") << R"({"blendTree": {"type": "2D",
        "parameters": ["X", "Y"], "children": [{"clip": 7, "position": [0, 0]}]}})";
    std::ofstream(folder / "length.json") << R"({"length": "long", "loop": 1})";
    std::filesystem::create_directories(folder / "folder.json");
    ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0600), 0);
    AnimationLibrary library(folder.path().string());
    const struct {
        const char* name;
        const char* expected;
    } rows[] = {{"typed", "typed.json: blendTree.type"},
                {"param", "param.json: blendTree.parameter"},
                {"child", "child.json: blendTree.children[0].clip"},
                {"length", "length.json: length"},
                {"folder", "folder.json: cannot be read (it is a folder)"},
                {"fifo", "fifo.json: cannot be read (it is not a regular file)"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::string error;
        EXPECT_FALSE(library.Load(r.name, error));
        EXPECT_NE(error.find(r.expected), std::string::npos) << error;
        EXPECT_FALSE(AnimationClip::Load(folder.path().string() + "/" + r.name + ".json", error));
    }
}

// The authored motions: every file loads, and the mounting clips carry the body from the
// ground point beside the seat to the seat (0.5 m across, 0.8 m up) and back.
TEST(AuthoredAnimations, LoadAndMountingClipsReachTheSeat) {
    AnimationLibrary library(AnimationLibrary::DefaultFolder());
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(library.folder())) {
        if (entry.path().extension() != ".json") continue;
        std::string error;
        EXPECT_TRUE(library.Load(entry.path().stem().string(), error)) << error;
        ++files;
    }
    EXPECT_GE(files, 20);
    for (const char* name : {"idle", "walk", "run", "sprint", "jump", "fall", "land", "Crouch",
                             "Locomotion", "Riding", "Acceptcall", "handshake", "cutanim",
                             "GetOnMotorcycle_Dummy", "GetOffMotorcycle_Dummy"}) {
        EXPECT_TRUE(library.Find(name)) << name;
    }
    struct Row {
        const char* name;
        Vector3 motion;  // m, in the figure's frame at the start
    } rows[] = {
        {"GetOnMotorcycle_L_Near", {0.5f, 0.8f, 0}},   // the seat is to the right
        {"GetOnMotorcycle_R_Near", {-0.5f, 0.8f, 0}},  // the seat is to the left
        {"GetOnMotorcycle_L_Far", {0.5f, 0.8f, 0.25f}},
        {"GetOnMotorcycle_R_Far", {-0.5f, 0.8f, 0.25f}},
        {"GetOffMotorcycle_L", {-0.5f, -0.8f, 0}},
        {"GetOffMotorcycle_R", {0.5f, -0.8f, 0}},
    };
    for (const Row& r : rows) {
        const AnimationMotion* m = library.Find(r.name);
        ASSERT_TRUE(m && m->clip) << r.name;
        EXPECT_FALSE(m->clip->loop()) << r.name;
        Vector3 p;
        Quaternion q;
        m->clip->RootMotion(0, 1, p, q);
        test::ExpectVec(p, r.motion, 0.01f);
        // The action finishes at 0.9 of the clip: by then the body is on its target.
        m->clip->RootMotion(0, 0.9f, p, q);
        test::ExpectVec(p, r.motion, 0.01f);
    }
}

TEST(AuthoredAnimations, LoopingClipsEndWhereTheyBegin) {
    AnimationLibrary library(AnimationLibrary::DefaultFolder());
    for (const char* name : {"idle", "walk", "run", "sprint", "fall", "crouch_idle", "crouch_walk",
                             "ride_cruise_center"}) {
        const AnimationMotion* m = library.Find(name);
        ASSERT_TRUE(m && m->clip) << name;
        EXPECT_TRUE(m->clip->loop()) << name;
        HumanoidPoseBuffer start, end;
        m->clip->Sample(0, start);
        m->clip->Sample(m->clip->length(), end);
        for (int i = 0; i < kHumanoidBoneCount; ++i) {
            EXPECT_LT(Quat::Angle(start[i].rotation, end[i].rotation), 0.5f)
                << name << " " << HumanoidBoneData(i).name;
            test::ExpectVec(start[i].offset, end[i].offset, 0.002f);
        }
    }
}

}  // namespace
}  // namespace sawari
