#pragma once
// The scripted player: plays the errand chain step by step through the scripted input only,
// reading what a person at the screen can see (where things are, the message line, which
// buttons are up). It never moves an object or calls a mission script.
#include <memory>
#include <string>
#include <vector>

#include "game/autoplay/AutoplayReporter.h"
#include "game/autoplay/Driver.h"
#include "game/autoplay/ErrandPlan.h"
#include "game/autoplay/Recovery.h"
#include "game/autoplay/Rider.h"
#include "game/autoplay/RoadRoute.h"
#include "game/autoplay/Walker.h"
#include "platform/core/Component.h"

namespace sawari {

class GameObject;
class NavMesh;
class TakeoverInput;
class Transform;

enum class AutoplayOutcome { Playing, Finished, GaveUp, TookOver };

class Autoplay : public Behaviour {
public:
    float timeLimit = 900;  // simulated s for the whole chain

    Autoplay();
    ~Autoplay() override;

    void Start() override;
    void Update() override;

    // The person takes the controls: everything held is let go and the script stops.
    void HandOver();

    AutoplayOutcome outcome() const { return outcome_; }
    const std::string& reason() const { return reason_; }
    // The step being played, or the one it ended on.
    std::string stepName() const;
    int stepIndex() const { return index_; }
    int garagesBefore() const { return garagesBefore_; }
    // The car stands, stopped, inside the finished garage.
    bool CarParkedInGarage() const;
    AutoplayReporter& reporter() { return *reporter_; }
    void SetReporter(std::unique_ptr<AutoplayReporter> r) { reporter_ = std::move(r); }
    // The devices the person may take over with (none headless).
    void SetTakeover(std::shared_ptr<TakeoverInput> t) { takeover_ = std::move(t); }
    // The plan to play: the steps of a plan file, or a test's shorter one.
    void SetPlan(std::vector<ErrandStep> plan) { plan_ = std::move(plan); }

private:
    // The world's navigation mesh as it stands now.
    std::unique_ptr<NavMesh> WorldNavMesh();
    void Begin(int index);
    void Next() { Begin(index_ + 1); }
    void GiveUp(const std::string& why);
    bool Done(const ErrandStep& s) const;
    void PlayStep(const ErrandStep& s, double now, double t);
    void Walk(const ErrandStep& s, double now, double t);
    void Press(const ErrandStep& s, double t);
    void Ride(const ErrandStep& s, double now);
    void Drive(const ErrandStep& s, double now);
    void GetOn(double t);
    void GetOff(double t);
    void GetIn(double t);
    void GetOut(double t);
    std::vector<Vector3> WayTo(const ErrandStep& s, const Vector3& from, bool byRoad) const;
    // Back to the step that walks to the motorcycle, after a fall.
    void Remount(const std::string& why);
    // The points in order, each leg along the navigation mesh.
    std::vector<Vector3> AlongNavMesh(const Vector3& from,
                                      const std::vector<Vector3>& points) const;
    Vector3 CameraForward() const;
    int RiderState() const;
    bool Seated() const;
    bool OnFoot() const;

    std::vector<ErrandStep> plan_;
    std::unique_ptr<AutoplayReporter> reporter_;
    std::unique_ptr<RoadRoute> roads_;
    std::unique_ptr<NavMesh> nav_;
    std::shared_ptr<TakeoverInput> takeover_;
    Walker walker_;
    Driver driver_;
    Rider rider_;
    Recovery recovery_;
    Ref<GameObject> player_, bike_, car_;
    mutable Ref<GameObject> camera_;  // found once it exists
    int index_ = -1;
    double stepStart_ = 0;
    double lastPress_ = -100;
    bool wayPlanned_ = false;
    bool nudged_ = false;
    bool trace_ = false;  // prints each step as it begins (SAWARI_AUTOPLAY_TRACE)
    int remounts_ = 0;
    int garagesBefore_ = 0;
    AutoplayOutcome outcome_ = AutoplayOutcome::Playing;
    std::string reason_;
};

}  // namespace sawari
