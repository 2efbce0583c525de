#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/autoplay/PathDriver.h"
#include "game/autoplay/RoadRoute.h"

namespace sawari {
namespace {

// A small car on a flat plane: the stick accelerates and brakes it, the wheel turns it like a
// bicycle of 2.6 m wheelbase; held at a stop, negative throttle reverses.
struct KinematicCar {
    Vector3 position{0};
    float yaw = 0;    // degrees, 0 = +z, positive turns right
    float speed = 0;  // m/s along the heading
    float maxSteer = 32, accel = 4, brake = 7, reverseAccel = 2;

    DrivePose Pose() const {
        DrivePose p;
        p.position = position;
        p.forward = {std::sin(yaw * Mathf::Deg2Rad), 0, std::cos(yaw * Mathf::Deg2Rad)};
        p.speed = speed;
        return p;
    }
    void Step(const DriveCommand& c, float dt) {
        if (c.throttle == 0) {
            // Rolling resistance stops it when nothing pushes.
            speed -= std::clamp(speed, -0.8f * dt, 0.8f * dt);
        } else if (c.throttle > 0) {
            speed += (speed < 0 ? brake : accel) * c.throttle * dt;
        } else if (c.throttle < 0) {
            speed += (speed > 0.05f ? brake : reverseAccel) * c.throttle * dt;
        }
        float steer = c.steer * maxSteer * Mathf::Deg2Rad;
        yaw += speed * std::tan(steer) / 2.6f * Mathf::Rad2Deg * dt;
        position += Pose().forward * speed * dt;
    }
};

struct Trip {
    float finalDistance = 0, finalSpeed = 0, topSpeed = 0;
    float speedAt(const Vector3& p) const {
        float best = 1e9f, v = 0;
        for (size_t i = 0; i < trail.size(); ++i) {
            float d = Vec3::Magnitude(trail[i] - p);
            if (d < best) best = d, v = speeds[i];
        }
        return v;
    }
    std::vector<Vector3> trail;
    std::vector<float> speeds;
};

Trip Drive(std::vector<Vector3> path, bool reverse, KinematicCar car, float seconds = 60) {
    PathDriver driver;
    driver.SetPath(path, reverse);
    Trip run;
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
        DriveCommand c = driver.Step(car.Pose());
        car.Step(c, dt);
        run.trail.push_back(car.position);
        run.speeds.push_back(std::abs(car.speed));
        run.topSpeed = std::max(run.topSpeed, std::abs(car.speed));
    }
    run.finalDistance = Vec3::Magnitude(car.position - path.back());
    run.finalSpeed = car.speed;
    return run;
}

std::vector<Vector3> Line(Vector3 a, Vector3 b, float step = 2) {
    std::vector<Vector3> out;
    int n = static_cast<int>(Vec3::Magnitude(b - a) / step);
    for (int i = 0; i <= n; ++i) out.push_back(a + (b - a) * (static_cast<float>(i) / n));
    return out;
}

// A straight road, then a right-angle bend of 10 m radius, then straight on.
std::vector<Vector3> BendRoad() {
    std::vector<Vector3> p = Line({0, 0, 0}, {0, 0, 80});
    for (int k = 1; k <= 8; ++k) {
        float a = 90.0f * k / 8 * Mathf::Deg2Rad;
        p.push_back({10 - 10 * std::cos(a), 0, 80 + 10 * std::sin(a)});
    }
    std::vector<Vector3> tail = Line({10, 0, 90}, {80, 0, 90});
    p.insert(p.end(), tail.begin() + 1, tail.end());
    return p;
}

// Forwards along a straight road and round a bend, and backwards up to a point: each ends
// stopped within a metre and a half of the end of its way.
TEST(PathDriver, StopsAtTheEndOfItsWay) {
    struct Case {
        const char* name;
        std::vector<Vector3> path;
        bool reverse;
        KinematicCar start;
    };
    KinematicCar facingBack;
    facingBack.yaw = 180;  // nose to -z; backing up along +z
    KinematicCar offLine;
    offLine.position = {3, 0, -2};
    offLine.yaw = 40;
    const Case cases[] = {
        {"straight", Line({0, 0, 0}, {0, 0, 120}), false, KinematicCar{}},
        {"round the bend", BendRoad(), false, KinematicCar{}},
        {"starting beside the way, turned", Line({0, 0, 0}, {0, 0, 60}), false, offLine},
        {"backing up", {Vector3(0, 0, 0), Vector3(0, 0, 12)}, true, facingBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trip run = Drive(c.path, c.reverse, c.start);
        EXPECT_LT(run.finalDistance, 1.5f);
        EXPECT_LT(std::abs(run.finalSpeed), 0.3f);
        EXPECT_GT(run.topSpeed, 1.0f) << "it did move";
    }
}

// Round a tight bend it is much slower than on the straight before it, and slow before it gets
// there, not in it.
TEST(PathDriver, SlowsDownForABend) {
    Trip run = Drive(BendRoad(), false, KinematicCar{});
    float straight = run.speedAt({0, 0, 50});
    float entry = run.speedAt({0, 0, 79});
    float apex = run.speedAt({10 - 10 * std::cos(0.785f), 0, 80 + 10 * std::sin(0.785f)});
    EXPECT_GT(straight, 10.0f);
    EXPECT_LT(apex, 7.0f) << "sqrt(lateral grip x radius) is about 6 m/s";
    EXPECT_LT(entry, apex + 1.0f) << "braked before the bend";
    // It stays on the road through the bend.
    float worst = 0;
    for (const Vector3& p : run.trail) {
        if (p.z > 80 && p.x < 10) {
            float r = Vec3::Magnitude(Vector3(p.x - 10, 0, p.z - 80));
            worst = std::max(worst, std::abs(r - 10));
        }
    }
    EXPECT_LT(worst, 2.5f);
}

// Roads become a way: along one road, across a junction onto the other, and straight when
// the road would be a detour; the ends are the places asked for.
TEST(RoadRoute, FollowsTheRoadsAcrossAJunction) {
    // An L: north along x = 0, then east along z = 100.
    RoadRoute roads({Line({0, 0, 0}, {0, 0, 100}), Line({0, 0, 100}, {100, 0, 100})});
    struct Case {
        const char* name;
        Vector3 from, to;
        Vector3 passes;  // a point the way comes within 3 m of
        bool straight;
    };
    const Case cases[] = {
        {"along one road", {5, 0, 10}, {5, 0, 90}, {0, 0, 50}, false},
        {"round the corner", {4, 0, 10}, {90, 0, 105}, {2, 0, 98}, false},
        {"next door", {30, 0, 40}, {34, 0, 42}, {32, 0, 41}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vector3> way = roads.Find(c.from, c.to);
        ASSERT_GE(way.size(), 2u);
        EXPECT_EQ(way.front(), c.from);
        EXPECT_EQ(way.back(), c.to);
        if (c.straight) {
            EXPECT_EQ(way.size(), 2u);
        }
        float nearest = 1e9f;
        for (size_t i = 1; i < way.size(); ++i) {
            // The nearest point of each segment to the point it should pass.
            Vector3 a = way[i - 1], ab = way[i] - a;
            float t = std::clamp(Vec3::Dot(c.passes - a, ab) / std::max(Vec3::Dot(ab, ab), 1e-6f),
                                 0.0f, 1.0f);
            nearest = std::min(nearest, Vec3::Magnitude(a + ab * t - c.passes));
        }
        EXPECT_LT(nearest, 3.0f);
    }
}

}  // namespace
}  // namespace sawari
