#pragma once
// Animator states as scene data:
//
//   go->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
//       {.name = "Sweep", .length = 2,
//        .tracks = {engine::AnimationTrack::LocalPosition("Arrow", {{0, {-300, 0, 0}}, {1, {300, 0, 0}}, {2, {-300, 0, 0}}})},
//        .loop = true},
//       {"VersesCloses", 0.5f, {{0.5f, "HidePanel"}}},   // name, length, events
//   });
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/MethodTable.h"

namespace engine {

enum class AnimatedProperty : uint8_t { LocalPosition, RotationZ, LocalScale, Active, ImageFill, ImageColor };

struct Keyframe {
    float time = 0;
    std::array<float, 4> value{};  // x y z, a single value in [0], or r g b a
};

// Keys on one property of one object, found by its path below the animator's object
// ("" is the object itself). Values between keys are linear; active switches at each key.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<Keyframe> keys;  // by time

    static AnimationTrack LocalPosition(std::string path, std::initializer_list<std::pair<float, Vec3>> keys);
    static AnimationTrack LocalScale(std::string path, std::initializer_list<std::pair<float, Vec3>> keys);
    static AnimationTrack RotationZ(std::string path, std::initializer_list<std::pair<float, float>> keys);
    static AnimationTrack Active(std::string path, std::initializer_list<std::pair<float, bool>> keys);
    static AnimationTrack ImageFill(std::string path, std::initializer_list<std::pair<float, float>> keys);
    static AnimationTrack ImageColor(std::string path, std::initializer_list<std::pair<float, Color>> keys);

    // The value at a time; before the first key the first, after the last the last.
    std::array<float, 4> Sample(float time) const;
};

// Keys sorted by time; `stepped` holds each key's value until the next (no blending).
std::array<float, 4> SampleKeys(const Keyframe* keys, size_t count, bool stepped, float time);

// Calls an operation by name on the behaviours of the animator's object.
struct AnimationEvent {
    float time = 0;
    std::string function;
    MethodArg arg{};
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds at speed 1
    std::vector<AnimationEvent> events;
    std::vector<AnimationTrack> tracks;
    bool loop = false;
};

// From a state ("" = any other state) to a state, on a trigger or when a bool holds a
// value, optionally only once the from state has run to exitTime (a fraction of its
// length; looping passes add up). With exit time and no condition it is taken on its own.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
    bool hasExitTime = false;
    float exitTime = 1;
};

}  // namespace engine
