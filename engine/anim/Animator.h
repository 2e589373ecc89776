#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/anim/AnimatorState.h"

namespace engine {

class GameObject;
class Image;

enum class AnimatorUpdateMode : uint8_t { Normal, UnscaledTime };

// Named states with keyframe tracks and timed events, advanced in phase 8 while live.
// Enabling enters the default state (the first unless `defaultState` names one), or the
// state last asked for by Play while it was off. Events fire once each time the play head
// crosses them, again on every pass of a looping state, and call the operation by name on
// every behaviour of the animator's object that has it (enabled or not).
class Animator : public Behaviour {
public:
    Animator() = default;
    explicit Animator(std::vector<AnimatorState> states_, std::vector<AnimatorTransition> transitions_ = {})
        : states(std::move(states_)), transitions(std::move(transitions_)) {}

    // Scene data; call Rebind after changing it on a live animator.
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;

    float speed = 1;  // below 0 counts as 0
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Starts the state from its beginning, even when it is the current one.
    void Play(std::string_view state);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Finds the tracks' objects again, clears the parameters and starts over in the default state.
    void Rebind();

    const std::string& currentState() const;
    bool IsInState(std::string_view state) const { return currentState() == state; }
    double stateTime() const { return time_; }  // seconds into the current pass
    double normalizedTime() const;               // passes so far, 1 = one full length

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class AnimatorSystem;
    // A track with its object found and its keys copied side by side with the others'.
    struct BoundTrack {
        AnimatedProperty property;
        uint32_t firstKey, keyCount;
        Ref<GameObject> object;
        Ref<Image> image;
    };
    struct StateRange {
        size_t first = 0, count = 0;
    };
    struct Param {
        std::string name;
        bool value = false;
        bool isTrigger = false;
    };
    struct BoundTransition {
        int from, to, param;  // from -1: any state; param -1: none
        bool value, hasExitTime;
        float exitTime;
    };

    void BindParams();
    void BindTracks();
    int FindState(std::string_view name) const;
    int DefaultState() const;
    int FindParam(std::string_view name, bool trigger) const;
    int ParamFor(std::string_view name, bool trigger);
    void Enter(int state);
    void Tick(double dt);
    bool TakeTransition();
    bool FireEvents(const AnimatorState& s, double from, double to, bool includeStart);
    void CallEvent(const AnimatorState& s, const AnimationEvent& e);
    void Sample();

    std::vector<BoundTrack> bound_;
    std::vector<Keyframe> keys_;
    std::vector<StateRange> ranges_;
    std::vector<Param> params_;
    std::vector<BoundTransition> boundTransitions_;
    bool paramsBound_ = false;
    bool tracksBound_ = false;
    int current_ = -1;
    int pendingPlay_ = -1;
    double time_ = 0;     // within the current pass
    double elapsed_ = 0;  // since the state was entered
    bool entered_ = false;
    bool finished_ = false;
    uint64_t generation_ = 0;
    size_t slot_ = SIZE_MAX;
};

}  // namespace engine
