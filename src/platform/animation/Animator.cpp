/*
 * Plays layered state machines driven by named parameters, and derives root motion and behaviour
 * callbacks from them. SetController copies a controller into runtime layers with names turned to
 * hashes, and must come before anything can play. Play and the cross-fades set a layer's current
 * and next slots; Advance then moves their times, ends finished fades, tests transitions and
 * notifies behaviours layer by layer, and last computes the root's movement from layer 0. Times in
 * the slots are normalised, 1 being one pass of the state. A fresh entry number per start ties
 * together the slots, the behaviour records and the root motion snapshot.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/animation/AnimatorSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace sawari {

// 32-bit FNV-1a: the byte is mixed in before the multiply, and unsigned arithmetic wraps by
// design. Reading bytes as unsigned char keeps those above 127 from being sign-extended. The
// result may be negative once cast: "a" gives 0xE40C292C, which is -468965076 as an int.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Accepts the bare state name or the "Layer.State" form, the two hashes that SetController stores
// for a state.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return Animator::StringToHash(tag) == tagHash;
}

void Animator::Awake() {
    scene().System<AnimatorSystem>().Register(*this);
}

// Replaces parameters and layers entirely, so values set earlier return to their defaults and
// layers restart in their default states. Records of what behaviours have heard go with the old
// layers, so the states that were playing get no OnStateExit.
void Animator::SetController(const AnimatorController& controller) {
    parameters_.clear();
    for (const AnimatorParameter& p : controller.parameters) {
        parameters_.push_back(
            {StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    layers_.clear();
    for (const AnimatorLayer& src : controller.layers) {
        Layer& l = layers_.emplace_back();
        l.name = src.name;
        l.ikPass = src.ikPass;
        l.weight = src.defaultWeight;
        for (const AnimatorState& s : src.states) {
            State& st = l.states.emplace_back();
            st.data = s;
            st.shortHash = StringToHash(s.name);
            st.fullHash = StringToHash(src.name + "." + s.name);
            st.tagHash = StringToHash(s.tag);
            // 0 marks a state without a speed parameter; Info and StateRate then use a multiplier
            // of 1.
            st.speedParameter = s.speedParameter.empty() ? 0 : StringToHash(s.speedParameter);
        }
        // Called after all of the layer's states exist, since a transition may name a state that
        // comes later in the list. Destinations are looked up within this layer by short name. One
        // that is not found is logged and kept, and EvaluateTransitions skips it by its negative
        // index.
        auto resolve = [&](const AnimatorTransition& t) {
            Transition r;
            r.data = t;
            int h = StringToHash(t.destination);
            for (size_t i = 0; i < l.states.size(); ++i) {
                if (l.states[i].shortHash == h) r.destination = static_cast<int>(i);
            }
            if (r.destination < 0) {
                Debug::LogWarning("Animator: transition to unknown state '", t.destination,
                                  "' in layer '", src.name, "'");
            }
            for (const AnimatorCondition& c : t.conditions) {
                r.conditions.push_back({c.mode, StringToHash(c.parameter), c.threshold});
            }
            return r;
        };
        for (size_t i = 0; i < src.states.size(); ++i) {
            for (const AnimatorTransition& t : src.states[i].transitions) {
                l.states[i].transitions.push_back(resolve(t));
            }
        }
        for (const AnimatorTransition& t : src.anyStateTransitions)
            l.anyState.push_back(resolve(t));
        // Falls back to the first state when the default is unnamed or unknown. A layer without
        // states begins nothing.
        int first = l.states.empty() ? -1 : 0;
        if (!src.defaultState.empty()) {
            int h = StringToHash(src.defaultState);
            for (size_t i = 0; i < l.states.size(); ++i) {
                if (l.states[i].shortHash == h) first = static_cast<int>(i);
            }
        }
        if (first >= 0) Begin(l, l.current, first, 0);
    }
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].name == layerName) return static_cast<int>(i);
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return (layer >= 0 && layer < layerCount()) ? layers_[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount()) layers_[layer].weight = Clamp01(weight);
}

bool Animator::HasState(int layer, int stateHash) const {
    if (layer < 0 || layer >= layerCount()) return false;
    for (const State& s : layers_[layer].states) {
        if (s.shortHash == stateHash || s.fullHash == stateHash) return true;
    }
    return false;
}

// ---- parameters

void Animator::WarnUnknown(int id, const char* what) const {
    // One warning per id, whatever the type asked for, so a setter called every frame does not
    // flood the log. The setters look up by id and type together, so a wrong type is reported as
    // missing too.
    if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) return;
    warned_.push_back(id);
    Debug::LogWarning("Animator on '", name(), "': ", what, " parameter ", id, " does not exist");
}

Animator::Parameter* Animator::FindParameter(int id, AnimatorParameterType type) {
    for (Parameter& p : parameters_) {
        if (p.hash == id && p.type == type) return &p;
    }
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(int id) const {
    for (const Parameter& p : parameters_) {
        if (p.hash == id) return &p;
    }
    return nullptr;
}

bool Animator::HasParameter(int id) const {
    return FindParameter(id) != nullptr;
}

void Animator::SetFloat(int id, float v) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Float)) {
        p->f = v;
    } else {
        WarnUnknown(id, "float");
    }
}
float Animator::GetFloat(int id) const {
    const Parameter* p = FindParameter(id);
    // An int parameter is converted, so 3 reads as 3.0, and an unknown id reads as 0 without a
    // warning.
    return p ? (p->type == AnimatorParameterType::Float ? p->f : static_cast<float>(p->i)) : 0;
}
void Animator::SetInteger(int id, int v) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Int)) {
        p->i = v;
    } else {
        WarnUnknown(id, "int");
    }
}
int Animator::GetInteger(int id) const {
    const Parameter* p = FindParameter(id);
    return p ? p->i : 0;
}
void Animator::SetBool(int id, bool v) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Bool)) {
        p->b = v;
    } else {
        WarnUnknown(id, "bool");
    }
}
bool Animator::GetBool(int id) const {
    const Parameter* p = FindParameter(id);
    return p && p->b;
}
void Animator::SetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Trigger)) {
        // Stays set until a transition that names it is taken or ResetTrigger clears it, so a
        // trigger raised in mid-fade waits for the fade to end.
        p->b = true;
    } else {
        WarnUnknown(id, "trigger");
    }
}
void Animator::ResetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Trigger)) p->b = false;
}

// ---- playing

bool Animator::ResolveLayerAndState(int stateHash, int& layer, int& state) const {
    // A negative layer searches every layer in order and the first match wins, with `layer`
    // overwritten by the one found. With three layers, -1 scans 0 to 2 and 1 scans just layer 1.
    // An index past the end gives an empty range and ends in the warning.
    int from = layer < 0 ? 0 : layer;
    int to = layer < 0 ? layerCount() : std::min(layer + 1, layerCount());
    for (int li = from; li < to; ++li) {
        const Layer& l = layers_[li];
        for (size_t i = 0; i < l.states.size(); ++i) {
            if (l.states[i].shortHash == stateHash || l.states[i].fullHash == stateHash) {
                layer = li;
                state = static_cast<int>(i);
                return true;
            }
        }
    }
    Debug::LogWarning("Animator on '", name(), "': state ", stateHash, " could not be found");
    return false;
}

// A new entry number is taken even when the same state restarts, which is how NotifyBehaviours
// sees an exit and an enter, and how AdvanceRootMotion knows not to measure from the old time.
// Readers treat entry 0 as an empty slot.
void Animator::Begin(Layer& l, Playing& slot, int state, float time) {
    (void)l;
    slot.state = state;
    slot.time = time;
    slot.entry = nextEntry_++;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    int state = -1;
    if (!ResolveLayerAndState(stateHash, layer, state)) return;
    Layer& l = layers_[layer];
    // Has to be read before the transition is cleared below. Without an explicit time, a state
    // that plays alone carries on undisturbed; one that was fading out, or any other state, starts
    // at 0.
    bool playing = !l.inTransition && l.current.state == state;
    l.inTransition = false;
    l.next = {};
    if (normalizedTime == kDefaultTime) {
        if (playing) return;
        normalizedTime = 0;
    }
    Begin(l, l.current, state, normalizedTime);
}

// Takes seconds and a normalised offset, both already converted by the caller. Starting a fade to
// a different state during a fade replaces `next` and keeps `current` as the source.
void Animator::StartCrossFade(int layer, int state, float seconds, float offset, float progress) {
    Layer& l = layers_[layer];
    // Lets a caller ask for the same fade every frame without restarting it.
    if (l.inTransition && l.next.state == state) return;  // already fading there
    // Cuts at once, which also guarantees that transitionSeconds is above 0 whenever inTransition
    // is set; GetTransitionProgress divides by it.
    if (seconds <= 0) {
        l.inTransition = false;
        l.next = {};
        Begin(l, l.current, state, offset);
        return;
    }
    Begin(l, l.next, state, offset);
    l.inTransition = true;
    l.transitionSeconds = seconds;
    // The fade may start part-way: progress 0.25 of a 0.4 s fade starts with 0.1 s elapsed.
    l.transitionElapsed = Clamp01(progress) * seconds;
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
    int state = -1;
    if (!ResolveLayerAndState(stateHash, layer, state)) return;
    if (FadeToCurrent(layer, state, normalizedTimeOffset)) return;
    const Layer& l = layers_[layer];
    // The duration is a fraction of the source state's length: 0.25 from a 2 s state fades for 0.5
    // s. With no current state this is 0, and the fade becomes a cut.
    float sourceLength = l.current.state >= 0 ? l.states[l.current.state].data.length : 0;
    float offset = normalizedTimeOffset == kDefaultTime ? 0 : normalizedTimeOffset;
    StartCrossFade(layer, state, normalizedDuration * sourceLength, offset,
                   normalizedTransitionTime);
}

void Animator::CrossFadeInFixedTime(int stateHash, float fixedDuration, int layer,
                                    float fixedTimeOffset, float normalizedTransitionTime) {
    int state = -1;
    if (!ResolveLayerAndState(stateHash, layer, state)) return;
    float length = layers_[layer].states[state].data.length;
    // Seconds are turned into a fraction of the destination's length, 0.3 s into a 1.2 s state
    // being 0.25. The default marker is passed on unscaled so that FadeToCurrent can tell "no
    // offset given" from a real one.
    float offset = fixedTimeOffset == kDefaultTime ? kDefaultTime
                   : length > 0                    ? fixedTimeOffset / length
                                                   : 0;
    if (FadeToCurrent(layer, state, offset)) return;
    StartCrossFade(layer, state, fixedDuration, offset == kDefaultTime ? 0 : offset,
                   normalizedTransitionTime);
}

// Handles a fade whose target is already the current state: a running fade is dropped and the
// state keeps its time unless an offset was given. Begin is not called, so the entry number stays
// and behaviours hear an update instead of an exit and an enter.
bool Animator::FadeToCurrent(int layer, int state, float offset) {
    Layer& l = layers_[layer];
    if (l.current.state != state) return false;
    l.inTransition = false;
    l.next = {};
    if (offset != kDefaultTime) l.current.time = offset;
    return true;
}

AnimatorStateInfo Animator::Info(const Layer& l, const Playing& p) const {
    AnimatorStateInfo info;
    if (p.state < 0) return info;
    const State& s = l.states[p.state];
    info.fullPathHash = s.fullHash;
    info.shortNameHash = s.shortHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = p.time;
    info.length = s.data.length;
    info.speed = s.data.speed;
    info.speedMultiplier = s.speedParameter ? GetFloat(s.speedParameter) : 1;
    info.loop = s.data.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layers_[layer], layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !layers_[layer].inTransition) return {};
    return Info(layers_[layer], layers_[layer].next);
}

namespace {
// The name getters return references, so the "no name" result needs an object that outlives the
// call.
const std::string& NoName() {
    static const std::string empty;
    return empty;
}
}  // namespace

const std::string& Animator::GetCurrentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount() || layers_[layer].current.state < 0) return NoName();
    return layers_[layer].states[layers_[layer].current.state].data.name;
}

const std::string& Animator::GetNextStateName(int layer) const {
    if (!IsInTransition(layer)) return NoName();
    return layers_[layer].states[layers_[layer].next.state].data.name;
}

const std::string& Animator::GetStateName(int stateHash) const {
    for (const Layer& l : layers_) {
        for (const State& s : l.states) {
            if (s.shortHash == stateHash || s.fullHash == stateHash) return s.data.name;
        }
    }
    return NoName();
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].inTransition;
}

float Animator::GetTransitionProgress(int layer) const {
    if (!IsInTransition(layer)) return 0;
    const Layer& l = layers_[layer];
    return Clamp01(l.transitionElapsed / l.transitionSeconds);
}

// ---- update

float Animator::StateRate(const Layer& l, const Playing& p) const {
    // Normalised time per second. With animator speed 1, state speed 2, multiplier 0.5 and a
    // length of 2 s the rate is 0.5, one pass in 2 s. The caller must rule out a length of 0, as
    // Advance does.
    const State& s = l.states[p.state];
    float multiplier = s.speedParameter ? GetFloat(s.speedParameter) : 1;
    return speed * s.data.speed * multiplier / s.data.length;
}

bool Animator::ConditionsHold(const Transition& t) const {
    // All conditions must hold, so an empty list passes; EvaluateTransitions decides when that is
    // acceptable. A condition on an unknown parameter fails, which blocks its transition.
    for (const Condition& c : t.conditions) {
        const Parameter* p = FindParameter(c.parameter);
        if (!p) return false;
        float value = p->type == AnimatorParameterType::Float ? p->f : static_cast<float>(p->i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = p->b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !p->b;
                break;
            case AnimatorConditionMode::Greater:
                ok = value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = value == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = value != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears the triggers of the transition being taken, so one SetTrigger fires one transition.
// Layers are evaluated in order, so a trigger used up by a lower layer is no longer set when a
// higher one looks. Transitions not taken leave their triggers waiting.
void Animator::ConsumeTriggers(const Transition& t) {
    for (const Condition& c : t.conditions) {
        if (Parameter* p = FindParameter(c.parameter, AnimatorParameterType::Trigger)) p->b = false;
    }
}

// Starts at most one transition, and none during a fade. Any-state transitions go before the
// state's own, and within a list the first that qualifies wins, so list order is priority.
// `previousTime` is the current state's time before this step, needed for looping exit times.
void Animator::EvaluateTransitions(Layer& l, float previousTime) {
    if (l.inTransition || l.current.state < 0) return;
    auto take = [&](const Transition& t) {
        ConsumeTriggers(t);
        // A duration that is not fixed is a fraction of the length of the state being left.
        float seconds = t.data.hasFixedDuration
                            ? t.data.duration
                            : t.data.duration * l.states[l.current.state].data.length;
        // The index comes from pointer distance, so `l` must be an element of layers_, not a copy.
        int layerIndex = static_cast<int>(&l - layers_.data());
        StartCrossFade(layerIndex, t.destination, seconds, t.data.offset, 0);
    };
    for (const Transition& t : l.anyState) {
        // Without conditions an any-state transition would qualify on every step.
        if (t.destination < 0 || t.conditions.empty()) continue;
        if (t.destination == l.current.state && !t.data.canTransitionToSelf) continue;
        if (ConditionsHold(t)) return take(t);
    }
    const State& s = l.states[l.current.state];
    for (const Transition& t : s.transitions) {
        if (t.destination < 0) continue;
        if (!t.data.hasExitTime && t.conditions.empty()) continue;  // would fire forever
        if (t.data.hasExitTime) {
            float exit = t.data.exitTime;
            // In a looping state an exit time below 1 counts once per cycle, in the step that
            // crosses it. With exit 0.75, going from 1.7 to 1.8 turns the floors from 0 to 1 and
            // counts; from 1.8 to 1.9 both are 1 and it does not. Conditions that fail in that
            // step wait for the next crossing. Otherwise the exit time is a threshold that stays
            // reached.
            bool reached = (s.data.loop && exit < 1)
                               ? std::floor(previousTime - exit) < std::floor(l.current.time - exit)
                               : l.current.time >= exit;
            if (!reached) continue;
        }
        if (ConditionsHold(t)) return take(t);
    }
}

void Animator::Advance(float dt) {
    // Taken before any time moves, so AdvanceRootMotion can measure this step alone. A jump made
    // between two steps is already in these times and causes no movement.
    if (!layers_.empty()) {
        rootBefore_[0] = layers_[0].current;
        rootBefore_[1] = layers_[0].inTransition ? layers_[0].next : Playing{};
    }
    for (size_t li = 0; li < layers_.size(); ++li) {
        Layer& l = layers_[li];
        if (l.current.state < 0) continue;
        float previous = l.current.time;
        auto advance = [&](Playing& p) {
            // A state without length would divide by zero in StateRate. It counts as finished, at
            // time 1, after the first step with dt above 0, so exit times up to 1 are reached.
            if (l.states[p.state].data.length <= 0) {
                if (dt > 0) p.time = std::max(p.time, 1.0f);
            } else {
                p.time += dt * StateRate(l, p);
            }
        };
        advance(l.current);
        if (l.inTransition) {
            advance(l.next);
            // Fades follow the animator's speed but not the speeds of the states involved.
            l.transitionElapsed += dt * speed;
            if (l.transitionElapsed >= l.transitionSeconds) {
                // The slot is copied with its time and entry number, so the new current state
                // continues where it was and behaviours do not hear a second enter.
                l.current = l.next;
                l.next = {};
                l.inTransition = false;
                // Without this the looping exit test would compare the old state's time with the
                // new state's.
                previous = l.current.time;
            }
        }
        EvaluateTransitions(l, previous);
        NotifyBehaviours(static_cast<int>(li));
    }
    AdvanceRootMotion(dt);
}

void Animator::NotifyBehaviours(int layerIndex) {
    Layer& l = layers_[layerIndex];
    // Works on a copy of the slots, so a Play or CrossFade made inside a callback is heard in the
    // next step. A state both started and replaced between two steps is not heard at all.
    Playing now[2] = {l.current, l.inTransition ? l.next : Playing{}};
    auto isNow = [&](uint32_t entry) {
        return entry && (now[0].entry == entry || now[1].entry == entry);
    };
    auto behaviours = [&](int state) -> const std::vector<std::shared_ptr<StateMachineBehaviour>>& {
        return l.states[state].data.behaviours;
    };
    // Exits go first, which frees records for the states entering below. The info passed is the
    // one stored at the last enter or update, since the state has already left its slot.
    for (Heard& h : l.heard) {
        if (h.entry && !isNow(h.entry)) {
            // The list is fetched and indexed anew for every call, so a callback that adds to it
            // leaves no stale iterator.
            for (size_t i = 0; i < behaviours(h.state).size(); ++i) {
                behaviours(h.state)[i]->OnStateExit(*this, h.info, layerIndex);
            }
            h = {};
        }
    }
    for (const Playing& p : now) {
        if (!p.entry) continue;
        Heard* slot = nullptr;
        for (Heard& h : l.heard) {
            // A matching entry number means this start has been announced, so it gets an update;
            // otherwise a free record is claimed and it gets an enter.
            if (h.entry == p.entry) slot = &h;
        }
        bool entering = slot == nullptr;
        if (entering) {
            for (Heard& h : l.heard) {
                if (!h.entry && !slot) slot = &h;
            }
        }
        if (!slot) continue;
        slot->entry = p.entry;
        slot->state = p.state;
        slot->info = Info(l, p);
        for (size_t i = 0; i < behaviours(p.state).size(); ++i) {
            if (entering) {
                behaviours(p.state)[i]->OnStateEnter(*this, slot->info, layerIndex);
            } else {
                behaviours(p.state)[i]->OnStateUpdate(*this, slot->info, layerIndex);
            }
        }
    }
}

// Adds up the movement of layer 0 over this step; other layers do not move the root. The results
// go to deltaPosition_ and deltaRotation_ even when applyRootMotion is off.
void Animator::AdvanceRootMotion(float dt) {
    Vector3 velocity(0);
    Vector3 angular(0);
    Vector3 clipMove(0);
    Quaternion clipTurn = Quat::identity;
    if (!layers_.empty() && layers_[0].current.state >= 0) {
        const Layer& l = layers_[0];
        float p = l.inTransition ? GetTransitionProgress(0) : 0;
        // Each playing state moves by its clip when the source knows one, else by its velocities.
        auto add = [&](const Playing& now, float weight) {
            if (weight <= 0) return;
            const State& s = l.states[now.state];
            Vector3 move(0);
            Quaternion turn = Quat::identity;
            if (AnimatorMotionSource* source = motionSource()) {
                const Playing* before = nullptr;
                // Matching by entry number instead of slot also finds a state that moved from
                // `next` to `current` when its fade ended in this step.
                for (const Playing& b : rootBefore_) {
                    if (b.entry && b.entry == now.entry) before = &b;
                }
                // A state entered this frame has not moved yet.
                float from = before ? before->time : now.time;
                if (source->StateRootMotion(*this, s.shortHash, from, now.time, move, turn)) {
                    // At fade progress 0.25 the move is 0.75 of the current state's plus 0.25 of
                    // the next one's.
                    clipMove += move * weight;
                    clipTurn = Quat::Slerp(clipTurn, turn, weight);
                    return;
                }
            }
            velocity += s.data.rootVelocity * weight;
            angular += s.data.rootAngularVelocity * weight;
        };
        add(l.current, 1 - p);
        if (l.inTransition) add(l.next, p);
    }
    Quaternion rotation = transform().rotation();
    // Velocities are per second and need dt and speed; clipMove spans two clip times that already
    // include both. The sum is in the root's frame, so the rotation from before this step's turn
    // brings it into the world.
    deltaPosition_ = rotation * (velocity * dt * speed + clipMove);
    deltaRotation_ = Quat::Euler(angular * dt * speed) * clipTurn;
    if (applyRootMotion) {
        transform().SetPosition(transform().position() + deltaPosition_);
        // deltaRotation_ is relative to the root's own frame, hence the multiplication on the
        // right.
        transform().SetRotation(rotation * deltaRotation_);
    }
}

Vector3 Animator::rootPosition() const {
    // The pose after this step's motion in both cases: the transform has it already when motion is
    // applied, else the delta is added here.
    return applyRootMotion ? transform().position() : transform().position() + deltaPosition_;
}

Quaternion Animator::rootRotation() const {
    return applyRootMotion ? transform().rotation() : transform().rotation() * deltaRotation_;
}

// Calls OnAnimatorIK once per layer with an IK pass on the enabled components of this object that
// have the hook, in layer order and then component order. The component count is read again on
// each turn, so a callback may add components.
void Animator::RunIK() {
    GameObject& g = gameObject();
    for (size_t li = 0; li < layers_.size(); ++li) {
        if (!layers_[li].ikPass) continue;
        for (size_t i = 0; i < g.components().size(); ++i) {
            Component* c = g.components()[i].get();
            if (c == this || !c->HasHook(kAnimatorIK) || !c->isActiveAndEnabled()) continue;
            c->OnAnimatorIK(static_cast<int>(li));
        }
    }
}

}  // namespace sawari
