/*
 * Plays named states: a step may take one transition, moves the play head, fires the events it
 * passed and writes the tracks' values into their objects. Names are bound to indices and
 * references once, by BindParams and BindTracks, so later changes to the states or transitions
 * need a Rebind. Event handlers may call back into the animator in the middle of a step; Enter
 * raises generation_ so that Tick and FireEvents notice and drop the rest of the old state's step.
 * OnEnable picks the starting state and joins the engine's animator system, and OnDisable leaves
 * it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// currentState returns a reference, so the "no state" answer needs a string that outlives the
// call.
const std::string kNoState;
constexpr int kMaxPassesPerStep = 1000;  // a tiny looping length under a huge step

bool NeedsImage(AnimatedProperty p) { return p == AnimatedProperty::ImageFill || p == AnimatedProperty::ImageColor; }

}  // namespace

const std::string& Animator::currentState() const {
    return current_ >= 0 && current_ < int(states.size()) ? states[size_t(current_)].name : kNoState;
}

// Counts passes, not just the place within one: a looping state of length 2 after 5 seconds gives
// 2.5. A state without length counts as complete.
double Animator::normalizedTime() const {
    if (current_ < 0) return 0;
    const float length = states[size_t(current_)].length;
    return length > 0 ? elapsed_ / length : 1.0;
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

// Triggers and bools are looked up apart, so one of each may share a name.
int Animator::FindParam(std::string_view name, bool trigger) const {
    for (size_t i = 0; i < params_.size(); ++i)
        if (params_[i].name == name && params_[i].isTrigger == trigger) return int(i);
    return -1;
}

// Transitions naming the same parameter share one entry, which starts false. An empty name gives
// -1, meaning no parameter to test.
int Animator::ParamFor(std::string_view name, bool trigger) {
    if (name.empty()) return -1;
    int i = FindParam(name, trigger);
    if (i >= 0) return i;
    params_.push_back({std::string(name), false, trigger});
    return int(params_.size() - 1);
}

// Parameters and transitions come from the scene data alone.
void Animator::BindParams() {
    paramsBound_ = true;
    params_.clear();
    boundTransitions_.clear();
    const std::string& who = gameObject()->name;
    for (const auto& t : transitions) {
        // -1 stands for "from any state" when the name is empty, and for a failed lookup
        // otherwise; the next check tells them apart.
        int from = t.from.empty() ? -1 : FindState(t.from), to = FindState(t.to);
        if ((from < 0 && !t.from.empty()) || to < 0) {
            Log::Error("Animator on '{}': a transition names an unknown state ('{}' to '{}')", who, t.from, t.to);
            continue;
        }
        if (t.trigger.empty() && t.boolName.empty() && !t.hasExitTime) {
            Log::Error("Animator on '{}': the transition '{}' to '{}' has no condition", who, t.from, t.to);
            continue;
        }
        // A trigger name takes precedence over a bool name. With an exit time alone, param becomes
        // -1.
        int param = !t.trigger.empty() ? ParamFor(t.trigger, true) : ParamFor(t.boolName, false);
        boundTransitions_.push_back({from, to, param, t.boolValue, t.hasExitTime, t.exitTime});
    }
}

// Tracks find their objects by path, and their keys are copied side by side.
void Animator::BindTracks() {
    tracksBound_ = true;
    bound_.clear();
    keys_.clear();
    ranges_.clear();
    GameObject* self = gameObject();
    for (auto& state : states) {
        // FireEvents stops at the first event beyond its range, so the events must be in time
        // order.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        StateRange range{bound_.size(), 0};
        for (const auto& track : state.tracks) {
            GameObject* target = track.path.empty() ? self : self->Find(track.path);
            if (!target) {
                Log::Error("Animator on '{}': state '{}' animates '{}', which isn't there", self->name, state.name, track.path);
                continue;
            }
            Image* image = NeedsImage(track.property) ? target->GetComponent<Image>() : nullptr;
            if (NeedsImage(track.property) && !image) {
                Log::Error("Animator on '{}': state '{}' animates the image of '{}', which has none", self->name, state.name,
                           target->name);
                continue;
            }
            // The keys are recorded as an offset, not a pointer, because keys_ may move as it
            // grows.
            bound_.push_back({track.property, uint32_t(keys_.size()), uint32_t(track.keys.size()), Ref<GameObject>(target),
                              Ref<Image>(image)});
            keys_.insert(keys_.end(), track.keys.begin(), track.keys.end());
            ++range.count;
        }
        // Added even when no track was bound, so that a state's index also finds its range.
        ranges_.push_back(range);
    }
}

// Entering the current state again restarts it and counts as a change. entered_ lets events at
// time 0 fire on the next step.
void Animator::Enter(int state) {
    current_ = state;
    time_ = 0;
    elapsed_ = 0;
    entered_ = true;
    finished_ = false;
    ++generation_;
}

void Animator::Play(std::string_view state) {
    const int i = FindState(state);
    if (i < 0) {
        Log::Error("Animator on '{}' has no state '{}'", gameObject()->name, state);
        return;
    }
    if (isActiveAndEnabled()) Enter(i);
    else pendingPlay_ = i;
}

void Animator::SetTrigger(std::string_view name) {
    // Bound here if no step has run yet; otherwise the parameter would not be found and the value
    // would be lost.
    if (!paramsBound_) BindParams();
    if (int i = FindParam(name, true); i >= 0) params_[size_t(i)].value = true;
    else Log::Warning("Animator on '{}' has no trigger '{}'", gameObject()->name, name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (!paramsBound_) BindParams();
    if (int i = FindParam(name, true); i >= 0) params_[size_t(i)].value = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!paramsBound_) BindParams();
    if (int i = FindParam(name, false); i >= 0) params_[size_t(i)].value = value;
    else Log::Warning("Animator on '{}' has no bool '{}'", gameObject()->name, name);
}

// Doesn't bind, being const: before binding, as for an unknown name, the answer is false.
bool Animator::GetBool(std::string_view name) const {
    int i = FindParam(name, false);
    return i >= 0 && params_[size_t(i)].value;
}

void Animator::Rebind() {
    BindParams();
    BindTracks();
    // The waiting index was found in the old list of states and may now mean another one.
    pendingPlay_ = -1;
    const int first = DefaultState();
    if (isActiveAndEnabled() && first >= 0) Enter(first);
    else current_ = -1;
}

int Animator::DefaultState() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    const int i = FindState(defaultState);
    if (i < 0) Log::Error("Animator on '{}' has no default state '{}': using '{}'", gameObject()->name, defaultState, states[0].name);
    return i < 0 ? 0 : i;
}

// Enabling restarts the animation and does not resume it, but parameter values are kept.
void Animator::OnEnable() {
    const int first = pendingPlay_ >= 0 ? pendingPlay_ : DefaultState();
    pendingPlay_ = -1;
    if (first >= 0) Enter(first);
    engine().animators().Add(*this);
}

void Animator::OnDisable() { engine().animators().Remove(*this); }

// One step: a transition whose condition holds is taken first, then the play head moves,
// its events fire and the tracks write.
void Animator::Tick(double dt) {
    // At the first step, so a builder may add the animated children after the animator.
    if (!tracksBound_) BindTracks();
    if (!paramsBound_) BindParams();
    if (current_ < 0 || size_t(current_) >= states.size() || ranges_.size() != states.size()) return;  // data changed: Rebind
    // Called once, so a chain of transitions needs a step for each link. The state entered here
    // still advances by this step's dt.
    TakeTransition();
    const AnimatorState& state = states[size_t(current_)];
    const uint64_t generation = generation_;
    const double length = state.length;
    // A negative speed holds the play head still; nothing plays backwards.
    const double step = dt * std::max(0.0f, speed);
    double from = time_, to = time_ + step;
    bool includeStart = entered_;
    entered_ = false;
    if (!state.loop || length <= 0) {
        // The play head stops at the end: at 0.9 of length 1, a step of 0.3 gives 1.0.
        to = std::min(to, std::max(length, 0.0));
        elapsed_ = to;
        // Leaving early matters: storing time_ below would overwrite the zero that Enter set for
        // the new state. Once finished, events are skipped while the last pose is still written.
        if (!finished_ && !FireEvents(state, from, to, includeStart)) return;
        time_ = to;
        finished_ = to >= length - kTimeEpsilon;
    } else {
        // Not wrapped like time_, so an exit time of 2.5 can wait two and a half loops. Without
        // looping it stops at length, and an exit time above 1 is never reached.
        elapsed_ += step;
        // With length 1, a step of 1.5 from 0.8 gives to = 2.3: events fire in (0.8, 1], then [0,
        // 1], then [0, 0.3], and time_ ends at 0.3.
        for (int pass = 0; to >= length - kTimeEpsilon && pass < kMaxPassesPerStep; ++pass) {
            if (!FireEvents(state, from, length, includeStart)) return;
            from = 0, to = std::max(0.0, to - length), includeStart = true;
        }
        if (!FireEvents(state, from, to, includeStart)) return;
        time_ = to;
    }
    if (generation == generation_ && isActiveAndEnabled()) Sample();
}

// The first transition in list order whose conditions all hold wins.
bool Animator::TakeTransition() {
    const double passes = normalizedTime();
    for (const auto& t : boundTransitions_) {
        // An any-state transition to the current state is skipped, or a bool that stays set would
        // restart it every step.
        if (t.from >= 0 ? t.from != current_ : t.to == current_) continue;
        if (t.hasExitTime && passes < t.exitTime - 1e-6) continue;
        if (t.param >= 0 && params_[size_t(t.param)].value != (params_[size_t(t.param)].isTrigger || t.value)) continue;
        // A trigger is used up only by the transition taken; one still waiting for its exit time
        // leaves it set.
        if (t.param >= 0 && params_[size_t(t.param)].isTrigger) params_[size_t(t.param)].value = false;
        Enter(t.to);
        return true;
    }
    return false;
}

// Events in (from, to], or [from, to] on a pass's first step; false once an event has
// changed the state or switched the animator off.
bool Animator::FireEvents(const AnimatorState& s, double from, double to, bool includeStart) {
    const uint64_t generation = generation_;
    for (const auto& e : s.events) {
        if (e.time > to + kTimeEpsilon) break;
        // Both ends use the same tolerance, so an event on the border between two steps fires in
        // the first and is skipped in the second.
        if (!includeStart && e.time <= from + kTimeEpsilon) continue;
        CallEvent(s, e);
        if (generation != generation_ || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::CallEvent(const AnimatorState& s, const AnimationEvent& e) {
    GameObject* go = gameObject();
    bool found = false;
    // Indexed, with the size read each time, because a called operation may add components and
    // move the list. Every living behaviour with a matching operation is called, not just the
    // first.
    for (size_t i = 0; i < go->components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->components()[i].get());
        if (!b || !b->IsAlive()) continue;
        const MethodTable::Entry* entry = b->Methods().Find(e.function);
        if (!entry) continue;
        found = true;
        engine().Guarded("animation event", b, e.function, [&] { entry->call(*b, e.arg); });
    }
    if (!found)
        Log::Error("Animation event '{}' of state '{}' on '{}': no behaviour there has that operation", e.function, s.name,
                   go->name);
}

void Animator::Sample() {
    const StateRange range = ranges_[size_t(current_)];
    // Uses the wrapped play head, since key times lie within a single pass.
    const float t = float(time_);
    for (size_t i = range.first; i < range.first + range.count; ++i) {
        const BoundTrack& b = bound_[i];
        GameObject* go = b.object.Get();
        // A track whose object no longer resolves is skipped; the others still write.
        if (!go) continue;
        const std::array<float, 4> v =
            SampleKeys(keys_.data() + b.firstKey, b.keyCount, b.property == AnimatedProperty::Active, t);
        switch (b.property) {
            case AnimatedProperty::LocalPosition: go->transform.localPosition = {v[0], v[1], v[2]}; break;
            case AnimatedProperty::LocalScale: go->transform.localScale = {v[0], v[1], v[2]}; break;
            case AnimatedProperty::RotationZ: go->transform.localRotationZ = v[0]; break;
            // Stepped sampling gives exactly the key's 0 or 1, so the threshold only turns it back
            // into a bool.
            case AnimatedProperty::Active: go->SetActive(v[0] >= 0.5f); break;
            case AnimatedProperty::ImageFill:
                if (Image* img = b.image.Get()) img->SetFillAmount(v[0]);
                break;
            case AnimatedProperty::ImageColor:
                if (Image* img = b.image.Get()) img->color = {v[0], v[1], v[2], v[3]};
                break;
        }
    }
}

}  // namespace engine
