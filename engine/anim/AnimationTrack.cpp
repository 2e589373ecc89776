/*
 * Builds keyframe tracks and samples them. Each factory turns its typed keys into four floats
 * through Build, which sorts them by time; SampleKeys relies on that order to find the two keys
 * around a time and blend them.
 */
#include <algorithm>

#include "engine/anim/AnimatorState.h"

namespace engine {
namespace {

template <class T, class ToValue>
AnimationTrack Build(std::string path, AnimatedProperty p, std::initializer_list<std::pair<float, T>> keys,
                     ToValue toValue) {
    AnimationTrack t{std::move(path), p, {}};
    t.keys.reserve(keys.size());
    for (auto& [time, v] : keys) t.keys.push_back({time, toValue(v)});
    // The sort is stable, so two keys at one time keep their given order and make a jump.
    std::stable_sort(t.keys.begin(), t.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return t;
}

// Unused slots are zero. Animator::Sample reads the slots back in this same layout.
std::array<float, 4> FromVec3(Vec3 v) { return {v.x, v.y, v.z, 0}; }
std::array<float, 4> FromFloat(float f) { return {f, 0, 0, 0}; }

}  // namespace

AnimationTrack AnimationTrack::LocalPosition(std::string path, std::initializer_list<std::pair<float, Vec3>> keys) {
    return Build(std::move(path), AnimatedProperty::LocalPosition, keys, FromVec3);
}
AnimationTrack AnimationTrack::LocalScale(std::string path, std::initializer_list<std::pair<float, Vec3>> keys) {
    return Build(std::move(path), AnimatedProperty::LocalScale, keys, FromVec3);
}
AnimationTrack AnimationTrack::RotationZ(std::string path, std::initializer_list<std::pair<float, float>> keys) {
    return Build(std::move(path), AnimatedProperty::RotationZ, keys, FromFloat);
}
AnimationTrack AnimationTrack::Active(std::string path, std::initializer_list<std::pair<float, bool>> keys) {
    return Build(std::move(path), AnimatedProperty::Active, keys, [](bool b) { return FromFloat(b ? 1.0f : 0.0f); });
}
AnimationTrack AnimationTrack::ImageFill(std::string path, std::initializer_list<std::pair<float, float>> keys) {
    return Build(std::move(path), AnimatedProperty::ImageFill, keys, FromFloat);
}
AnimationTrack AnimationTrack::ImageColor(std::string path, std::initializer_list<std::pair<float, Color>> keys) {
    return Build(std::move(path), AnimatedProperty::ImageColor, keys,
                 [](Color c) { return std::array<float, 4>{c.r, c.g, c.b, c.a}; });
}

std::array<float, 4> AnimationTrack::Sample(float time) const {
    return SampleKeys(keys.data(), keys.size(), property == AnimatedProperty::Active, time);
}

// Times outside the keys hold the first or last value. With keys 0 at time 0 and 10 at time 2,
// time 0.5 gives f = 0.25 and the value 2.5.
std::array<float, 4> SampleKeys(const Keyframe* keys, size_t count, bool stepped, float time) {
    if (count == 0) return {};
    if (time <= keys[0].time) return keys[0].value;
    if (time >= keys[count - 1].time) return keys[count - 1].value;
    // The last key is later than time here, so the search ends in range. At a time shared by two
    // inner keys it passes both, and the later one counts.
    size_t hi = 1;
    while (keys[hi].time <= time) ++hi;  // tracks hold a handful of keys
    const Keyframe& a = keys[hi - 1];
    const Keyframe& b = keys[hi];
    // On/off values can't be blended: the earlier key holds until the next key's time is reached.
    if (stepped) return a.value;
    const float span = b.time - a.time;
    const float f = span > 0 ? (time - a.time) / span : 1.0f;
    std::array<float, 4> out;
    for (size_t i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return out;
}

}  // namespace engine
