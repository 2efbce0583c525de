#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "PhysicsFixture.h"

namespace sawari::test {
namespace {

using TriggerTest = PhysicsTest;

// A floating ball passes through a 2 m trigger box centred on the origin at 5 m/s.
struct ZoneAndBall {
    explicit ZoneAndBall(TestWorld& w) : world(w) {
        world.scene().frameLength = 0.02f;
        GameObject& z = world.Create("Zone");
        z.AddComponent<BoxCollider>().SetSize({2, 2, 2});
        z.GetComponent<BoxCollider>()->SetIsTrigger(true);
        zone = z.GetComponent<BoxCollider>();
        zoneLog = &world.LogTriggers(z);
        GameObject& b = world.Create("Ball");
        b.transform().SetPosition({-3, 0, 0});
        b.AddComponent<SphereCollider>().SetRadius(0.25f);
        ball = &b.AddComponent<Rigidbody>();
        ball->useGravity = false;
        ball->SetVelocity({5, 0, 0});
        ballLog = &world.LogTriggers(b);
    }
    TestWorld& world;
    BoxCollider* zone = nullptr;
    TriggerLog* zoneLog = nullptr;
    TriggerLog* ballLog = nullptr;
    Rigidbody* ball = nullptr;
};

TEST_F(TriggerTest, EnterOnceStayEveryStepExitOnce) {
    ZoneAndBall t(world);
    // Inside while |x| < 1.25: from x = -1.25 to 1.25 is 2.5 m, 0.5 s, about 25 steps.
    world.Step(60);
    EXPECT_EQ(t.zoneLog->Count("Enter Ball"), 1);
    EXPECT_EQ(t.zoneLog->Count("Exit Ball"), 1);
    int stays = t.zoneLog->Count("Stay Ball");
    EXPECT_GE(stays, 23);
    EXPECT_LE(stays, 26);
    ASSERT_GE(t.zoneLog->lines.size(), 3u);
    EXPECT_EQ(t.zoneLog->lines.front(), "Enter Ball");
    EXPECT_EQ(t.zoneLog->lines.back(), "Exit Ball");
    // The ball's own object hears the same story about the zone.
    EXPECT_EQ(t.ballLog->Count("Enter Zone"), 1);
    EXPECT_EQ(t.ballLog->Count("Stay Zone"), stays);
    EXPECT_EQ(t.ballLog->Count("Exit Zone"), 1);
}

// Bullet keeps contact points a little apart (its margins and contact threshold): a body close
// to a trigger but not touching it is not inside, one just overlapping it is.
TEST_F(TriggerTest, OnlyOverlapCountsAsInside) {
    struct Case {
        const char* shape;
        float gap;  // m between the body's surface and the zone's face; negative overlaps
        bool inside;
    };
    const Case cases[] = {{"sphere", 0.03f, false}, {"sphere", 0.005f, false},
                          {"sphere", -0.01f, true}, {"box", 0.03f, false},
                          {"box", 0.005f, false},   {"box", -0.01f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(c.gap));
        GameObject& zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
        TriggerLog& log = world.LogTriggers(zone);
        bool sphere = std::string(c.shape) == "sphere";
        // Half a metre from centre to surface either way, along X.
        Vector3 at{-(1 + 0.5f + c.gap), 0, 0};
        Rigidbody& body = sphere ? DynamicSphere("Body", at) : DynamicBox("Body", at);
        body.useGravity = false;
        world.Step(10);
        EXPECT_EQ(log.Count("Enter Body"), c.inside ? 1 : 0);
        EXPECT_EQ(log.Count("Stay Body"), c.inside ? 9 : 0);
        world.scene().DestroyImmediate(body.gameObject());
        world.scene().DestroyImmediate(zone);
    }
}

// Off a trigger's edge, diagonally, the shapes' bounding boxes overlap while the shapes do not,
// so Bullet keeps manifold points a few millimetres apart, and keeps them as a body inside is
// drawn slowly out: near is not inside. A body on the face's line has no such points.
TEST_F(TriggerTest, PointsAFewMillimetresApartAreNotInside) {
    struct Case {
        const char* what;
        float from, to;  // m between the ball's surface and the zone's edge, first and last
        bool insideAtFirst, insideAtLast;
    };
    const Case cases[] = {
        {"5 mm off the edge", 0.005f, 0.005f, false, false},
        {"2 cm off the edge", 0.02f, 0.02f, false, false},
        {"overlapping the edge", -0.01f, -0.01f, true, true},
        {"drawn out 1 mm a step from inside to 5 mm off", -0.01f, 0.005f, true, false},
        {"drawn out 1 mm a step from inside to 3 cm off", -0.01f, 0.03f, true, false},
    };
    const float diagonal = 1 / std::sqrt(2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
        TriggerLog& log = world.LogTriggers(zone);
        // The ball's centre on the diagonal out of the zone's edge at x = y = 1.
        auto at = [&](float gap) {
            float out = (0.5f + gap) * diagonal;
            return Vector3(1 + out, 1 + out, 0);
        };
        Rigidbody& ball = DynamicSphere("Ball", at(c.from));
        ball.useGravity = false;
        world.Step(5);
        EXPECT_EQ(log.Count("Enter Ball"), c.insideAtFirst ? 1 : 0);
        float gap = c.from;
        while (gap < c.to) {
            gap = std::min(gap + 0.001f, c.to);
            ball.transform().SetPosition(at(gap));
            world.Step();
        }
        log.Clear();
        world.Step(10);
        EXPECT_EQ(log.Count("Stay Ball"), c.insideAtLast ? 10 : 0);
        EXPECT_EQ(log.Count("Enter Ball"), 0);
        world.scene().DestroyImmediate(ball.gameObject());
        world.scene().DestroyImmediate(zone);
    }
}

// A trigger box against another box is inside exactly when the two overlap, whichever of
// their faces, edges or corners meet: a unit box a centimetre off a 2 m zone, or a centimetre
// into it. Edge across edge is the case only a cross axis of the two boxes tells apart.
TEST_F(TriggerTest, BoxAgainstBoxIsInsideWhenTheyOverlapWhereverTheyMeet) {
    struct Case {
        const char* what;
        Vector3 zoneEuler, bodyEuler;  // degrees
        float reach;                   // m from the zone's centre, up, to where they touch
        float gap;                     // m; negative overlaps
    };
    const float root2 = std::sqrt(2.0f);
    const float cornerTilt = std::atan(1 / root2) / Mathf::Deg2Rad;
    const Case cases[] = {
        {"face on face, apart", {0, 0, 0}, {0, 0, 0}, 1.5f, 0.01f},
        {"face on face, into", {0, 0, 0}, {0, 0, 0}, 1.5f, -0.01f},
        {"edge across edge, apart", {0, 0, 45}, {45, 0, 0}, root2 + root2 / 2, 0.01f},
        {"edge across edge, into", {0, 0, 45}, {45, 0, 0}, root2 + root2 / 2, -0.01f},
        {"corner on face, apart", {0, 0, 0}, {cornerTilt, 0, 45}, 1 + std::sqrt(3.0f) / 2, 0.01f},
        {"corner on face, into", {0, 0, 0}, {cornerTilt, 0, 45}, 1 + std::sqrt(3.0f) / 2, -0.01f},
    };
    for (bool bodyIsTheTrigger : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (bodyIsTheTrigger ? ", moving trigger" : ""));
            GameObject& zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, !bodyIsTheTrigger);
            zone.transform().SetRotation(Quat::Euler(c.zoneEuler));
            TriggerLog& log = world.LogTriggers(zone);
            Rigidbody& body = DynamicBox("Body", {0, c.reach + c.gap, 0});
            body.transform().SetRotation(Quat::Euler(c.bodyEuler));
            body.GetComponent<BoxCollider>()->SetIsTrigger(bodyIsTheTrigger);
            body.useGravity = false;
            world.Step(5);
            const bool inside = c.gap < 0;
            EXPECT_EQ(log.Count("Enter Body"), inside ? 1 : 0);
            EXPECT_EQ(log.Count("Stay Body"), inside ? 4 : 0);
            world.scene().DestroyImmediate(body.gameObject());
            world.scene().DestroyImmediate(zone);
        }
    }
}

// An object that is inactive or being destroyed hears nothing; the other side hears the exit.
TEST(TriggerLeave, ReportedOnceWhenThePairEndsForAnyReason) {
    struct Case {
        const char* why;
        std::function<void(ZoneAndBall&)> end;
        bool zoneHears, ballHears;
    };
    const Case cases[] = {
        {"trigger disabled", [](ZoneAndBall& t) { t.zone->SetEnabled(false); }, true, true},
        {"ball collider disabled",
         [](ZoneAndBall& t) { t.ball->GetComponent<SphereCollider>()->SetEnabled(false); }, true,
         true},
        {"trigger object deactivated",
         [](ZoneAndBall& t) { t.zone->gameObject().SetActive(false); }, false, true},
        {"ball object deactivated", [](ZoneAndBall& t) { t.ball->gameObject().SetActive(false); },
         true, false},
        {"ball destroyed", [](ZoneAndBall& t) { t.world.scene().Destroy(t.ball->gameObject()); },
         true, false},
        {"ball teleported away",
         [](ZoneAndBall& t) {
             t.ball->transform().SetPosition({0, 50, 0});
         },
         true, true},
    };
    for (const Case& c : cases) {
        TestWorld world;
        ZoneAndBall t(world);
        world.Step(20);  // well inside
        ASSERT_EQ(t.zoneLog->Count("Enter Ball"), 1) << c.why;
        c.end(t);
        world.Step(5);
        EXPECT_EQ(t.zoneLog->Count("Exit Ball"), c.zoneHears ? 1 : 0) << c.why;
        if (c.zoneHears) {
            EXPECT_EQ(t.zoneLog->lines.back(), "Exit Ball") << c.why;
        }
        // The ball's log is gone with a destroyed ball; it is read only when it hears.
        if (c.ballHears) {
            EXPECT_EQ(t.ballLog->Count("Exit Zone"), 1) << c.why;
            EXPECT_EQ(t.ballLog->lines.back(), "Exit Zone") << c.why;
        }
    }
}

TEST_F(TriggerTest, BodyAsleepInsideKeepsStaying) {
    world.CreateGround();
    GameObject& zone = StaticBox("Zone", {0, 1, 0}, {4, 2, 4}, true);
    TriggerLog& log = world.LogTriggers(zone);
    Rigidbody& crate = DynamicBox("Crate", {0, 0.5f, 0});
    world.Simulate(5.0f);  // long enough for Bullet to put the crate to sleep
    EXPECT_TRUE(crate.IsSleeping());
    log.Clear();
    world.Step(10);
    EXPECT_EQ(log.Count("Stay Crate"), 10);
    EXPECT_EQ(log.Count("Exit Crate"), 0);
}

TEST_F(TriggerTest, StaticAgainstStaticReportsNothing) {
    GameObject& zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    TriggerLog& log = world.LogTriggers(zone);
    StaticBox("Wall", {0.5f, 0, 0}, {1, 1, 1});
    StaticBox("OtherZone", {-0.5f, 0, 0}, {1, 1, 1}, true);
    world.Step(5);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TriggerTest, KinematicBodyInStaticTriggerAndChildColliderReachesTheBodyObject) {
    GameObject& zone = StaticBox("Zone", {0, 0, 0}, {4, 4, 4}, true);
    TriggerLog& zoneLog = world.LogTriggers(zone);
    GameObject& bike = world.Create("Bike");
    bike.transform().SetPosition({0, 10, 0});
    bike.AddComponent<Rigidbody>().isKinematic = true;
    TriggerLog& bikeLog = world.LogTriggers(bike);
    GameObject& door = world.Create("BikeDoor", &bike.transform());
    door.AddComponent<BoxCollider>().SetIsTrigger(true);
    TriggerLog& doorLog = world.LogTriggers(door);
    world.Step(2);
    bike.transform().SetPosition({0, 0, 0});
    world.Step(3);
    EXPECT_EQ(zoneLog.Count("Enter BikeDoor"), 1);
    EXPECT_EQ(doorLog.Count("Enter Zone"), 1);
    EXPECT_EQ(bikeLog.Count("Enter Zone"), 1);  // the door's body object hears it too
}

// Destroys whatever enters it, from inside the notification.
class Shredder : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { scene().Destroy(other.gameObject()); }
};

TEST_F(TriggerTest, HandlerMayDestroyTheOtherObject) {
    GameObject& zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone.AddComponent<Shredder>();
    TriggerLog& log = world.LogTriggers(zone);
    for (int i = 0; i < 3; ++i) {
        Rigidbody& b = DynamicSphere("Ball", {0.3f * static_cast<float>(i), 0, 0}, 0.2f);
        b.useGravity = false;
    }
    world.Step(3);
    EXPECT_EQ(log.Count("Enter Ball"), 3);
    EXPECT_EQ(world.scene().Find("Ball"), nullptr);
}

TEST_F(TriggerTest, DisabledBehavioursStillHearTriggers) {
    GameObject& zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    TriggerLog& log = world.LogTriggers(zone);
    log.SetEnabled(false);
    DynamicSphere("Ball", {0, 0, 0}).useGravity = false;
    world.Step(2);
    EXPECT_EQ(log.Count("Enter Ball"), 1);
}

TEST_F(TriggerTest, IgnoredLayersAndPairsDoNotTrigger) {
    GameObject& zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    TriggerLog& log = world.LogTriggers(zone);
    zone.SetLayer(9);
    Rigidbody& ball = DynamicSphere("Ball", {0, 0, 0});
    ball.useGravity = false;
    ball.gameObject().SetLayer(8);
    Physics::IgnoreLayerCollision(8, 9);
    world.Step(3);
    EXPECT_TRUE(log.lines.empty());
    Physics::IgnoreLayerCollision(8, 9, false);
    Physics::IgnoreCollision(*zone.GetComponent<BoxCollider>(),
                             *ball.GetComponent<SphereCollider>());
    world.Step(3);
    EXPECT_TRUE(log.lines.empty());
    Physics::IgnoreCollision(*zone.GetComponent<BoxCollider>(),
                             *ball.GetComponent<SphereCollider>(), false);
    world.Step(3);
    EXPECT_EQ(log.Count("Enter Ball"), 1);
}

}  // namespace
}  // namespace sawari::test

namespace sawari::test {
namespace {

enum class Heard { Enter, Stay };

// Switches a collider off from inside a trigger notification.
class Switcher : public Behaviour {
public:
    Heard on = Heard::Enter;
    bool self = false;  // switch this object's collider rather than the other one
    int skip = 0;       // notifications of that kind to let pass first
    void OnTriggerEnter(Collider& other) override { Hear(Heard::Enter, other); }
    void OnTriggerStay(Collider& other) override { Hear(Heard::Stay, other); }

private:
    void Hear(Heard kind, Collider& other) {
        if (kind != on || skip-- > 0) return;
        Collider& target = self ? *GetComponent<Collider>() : other;
        target.SetEnabled(false);
    }
};

// The story of one pair in a log: one enter, stays only after it, one exit with nothing after.
void ExpectWholeStory(const TriggerLog& log, const std::string& other, const std::string& why) {
    const std::string enter = "Enter " + other, stay = "Stay " + other, exit = "Exit " + other;
    EXPECT_EQ(log.Count(enter), 1) << why;
    EXPECT_EQ(log.Count(exit), 1) << why;
    // Line numbers, so a failure reads as positions.
    auto at = [&](auto from, const std::string& line) {
        return std::find(from, log.lines.end(), line) - log.lines.begin();
    };
    auto first = at(log.lines.begin(), enter), last = at(log.lines.begin(), exit);
    EXPECT_LT(first, last) << why;
    EXPECT_GE(at(log.lines.begin(), stay), first) << why << ": a stay before the enter";
    EXPECT_EQ(at(log.lines.begin() + last, stay), std::ssize(log.lines))
        << why << ": a stay after the exit";
}

TEST(TriggerLeave, SwitchingACollidersOffFromAHandlerStillEndsEveryStoryOnce) {
    struct Case {
        const char* why;
        Heard on;
        int skip;
        bool self;
        const char* otherZone;  // what the other zone's pair with the ball comes to
    };
    const Case cases[] = {
        // The other zone's enter of that step was still to come: nobody hears of that pair.
        {"ball switched off when it enters", Heard::Enter, 0, false, "nothing"},
        {"ball switched off on its third stay", Heard::Stay, 2, false, "ended"},
        {"zone switches itself off on a stay", Heard::Stay, 2, true, "going on"},
    };
    for (const Case& c : cases) {
        TestWorld world;
        world.scene().frameLength = 0.02f;
        // Two zones over the same spot; the first one's handler runs before its own log.
        GameObject& zone = world.Create("Zone");
        zone.AddComponent<BoxCollider>().SetIsTrigger(true);
        auto& switcher = zone.AddComponent<Switcher>();
        switcher.on = c.on;
        switcher.skip = c.skip;
        switcher.self = c.self;
        TriggerLog& zoneLog = world.LogTriggers(zone);
        GameObject& other = world.Create("OtherZone");
        other.AddComponent<BoxCollider>().SetIsTrigger(true);
        TriggerLog& otherLog = world.LogTriggers(other);
        GameObject& ball = world.Create("Ball");
        ball.AddComponent<SphereCollider>().SetRadius(0.25f);
        ball.AddComponent<Rigidbody>().useGravity = false;
        TriggerLog& ballLog = world.LogTriggers(ball);
        world.Step(10);
        ExpectWholeStory(zoneLog, "Ball", std::string(c.why) + ", zone");
        ExpectWholeStory(ballLog, "Zone", std::string(c.why) + ", ball about zone");
        const std::string otherZone = c.otherZone;
        if (otherZone == "nothing") {
            EXPECT_TRUE(otherLog.lines.empty()) << c.why;
            EXPECT_EQ(ballLog.Count("Enter OtherZone") + ballLog.Count("Exit OtherZone"), 0)
                << c.why;
        } else if (otherZone == "ended") {
            ExpectWholeStory(otherLog, "Ball", std::string(c.why) + ", other zone");
            ExpectWholeStory(ballLog, "OtherZone", std::string(c.why) + ", ball about other");
        } else {
            EXPECT_EQ(otherLog.Count("Exit Ball"), 0) << c.why;
            EXPECT_EQ(otherLog.lines.back(), "Stay Ball") << c.why;
        }
    }
}

TEST(TriggerLeave, BodyObjectHearsTheExitOfAChildColliderSwitchedOffFromAHandler) {
    TestWorld world;
    world.scene().frameLength = 0.02f;
    GameObject& zone = world.Create("Zone");
    zone.AddComponent<BoxCollider>().SetIsTrigger(true);
    auto& switcher = zone.AddComponent<Switcher>();
    switcher.on = Heard::Stay;
    switcher.skip = 2;
    GameObject& cart = world.Create("Cart");
    cart.AddComponent<Rigidbody>().useGravity = false;
    TriggerLog& cartLog = world.LogTriggers(cart);
    GameObject& door = world.Create("Door", &cart.transform());
    door.AddComponent<SphereCollider>().SetRadius(0.25f);
    world.Step(10);
    EXPECT_EQ(cartLog.lines.front(), "Enter Zone");
    EXPECT_EQ(cartLog.lines.back(), "Exit Zone");
    EXPECT_EQ(cartLog.Count("Exit Zone"), 1);
}

// Destroys the body of whatever enters it, at once, from inside the notification.
class Crusher : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override {
        if (Rigidbody* rb = other.attachedRigidbody()) scene().DestroyImmediate(rb->gameObject());
    }
};

TEST(TriggerLeave, BodyDestroyedAtOnceFromAHandlerLeavesWhileItStillExists) {
    TestWorld world;
    world.scene().frameLength = 0.02f;
    GameObject& zone = world.Create("Zone");
    zone.AddComponent<BoxCollider>().SetIsTrigger(true);
    TriggerLog& log = world.LogTriggers(zone);  // hears the enter before the crusher acts
    zone.AddComponent<Crusher>();
    GameObject& car = world.Create("Car");
    car.transform().SetPosition({0, 0, -3});
    car.AddComponent<BoxCollider>();
    car.AddComponent<Rigidbody>().useGravity = false;
    car.GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
    // A trigger of its own on a child, whose enter comes later in the same delivery.
    GameObject& door = world.Create("Door", &car.transform());
    door.AddComponent<BoxCollider>().SetIsTrigger(true);
    world.Step(40);
    EXPECT_EQ(world.scene().Find("Car"), nullptr);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Enter Car", "Exit Car"}));
}

}  // namespace
}  // namespace sawari::test
