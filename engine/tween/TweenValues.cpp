/*
 * Moves values between a tween slot and the thing it animates, in the common form of four floats.
 * At the start the tween system reads the current value into from, and for a speed-based tween
 * turns a distance into a duration. On a step outside its own fast paths it asks for the value at
 * the eased progress, then writes it back through the same property. The property alone decides
 * what the object pointer is cast to, so it must match the target's real type.
 */
#include "engine/tween/TweenValues.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

void Put(float out[4], Vec3 v) { out[0] = v.x, out[1] = v.y, out[2] = v.z, out[3] = 0; }
void Put(float out[4], Color c) { out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a; }
Vec3 AsVec3(const float v[4]) { return {v[0], v[1], v[2]}; }
Color AsColor(const float v[4]) { return {v[0], v[1], v[2], v[3]}; }
GameObject& AsObject(Object* o) { return *static_cast<GameObject*>(o); }

// Gives p1 at u = 0 and p2 at u = 1; p0 and p3 only bend the curve between them.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

// Through every node, each segment taking an equal share of the progress.
Vec3 PathPoint(const std::vector<Vec3>& n, float p) {
    // One node makes zero segments, which would give the clamp below an upper bound of -1. Callers
    // make sure the list is not empty.
    if (n.size() == 1) return n[0];
    int segments = int(n.size()) - 1;
    float s = p * float(segments);
    // With 3 nodes, p = 0.75 gives s = 1.5: segment 1, halfway along. At p = 1 the clamp keeps the
    // last segment with u = 1, so the path ends on its last node.
    int i = std::clamp(int(std::floor(s)), 0, segments - 1);
    float u = s - float(i);
    // The end nodes stand in for the neighbours missing beyond either end.
    auto node = [&](int k) { return n[size_t(std::clamp(k, 0, segments))]; };
    return CatmullRom(node(i - 1), node(i), node(i + 1), node(i + 2), u);
}

}  // namespace

uint8_t FullAxes(TweenProperty p) {
    switch (p) {
        case TweenProperty::Position:
        case TweenProperty::LocalPosition:
        case TweenProperty::LocalScale: return 0b0111;
        case TweenProperty::ImageColor:
        case TweenProperty::TextColor:
        case TweenProperty::ColorValue: return 0b1111;
        default: return 0b0001;
    }
}

void ReadTweenValue(const TweenSlot& s, Object* o, float out[4]) {
    out[0] = out[1] = out[2] = out[3] = 0;
    switch (s.property) {
        case TweenProperty::Position: Put(out, AsObject(o).position()); break;
        case TweenProperty::LocalPosition: Put(out, AsObject(o).transform.localPosition); break;
        case TweenProperty::LocalScale: Put(out, AsObject(o).transform.localScale); break;
        case TweenProperty::RotationZ: out[0] = AsObject(o).rotationZ(); break;
        case TweenProperty::LocalRotationZ: out[0] = AsObject(o).transform.localRotationZ; break;
        case TweenProperty::ImageColor: Put(out, static_cast<Image*>(o)->color); break;
        case TweenProperty::TextColor: Put(out, static_cast<Text*>(o)->color); break;
        case TweenProperty::FillAmount: out[0] = static_cast<Image*>(o)->fillAmount(); break;
        case TweenProperty::Float:
            // Without a getter the start value stays 0.
            if (s.getFloat) out[0] = s.getFloat();
            break;
        case TweenProperty::ColorValue:
            if (s.getColor) Put(out, s.getColor());
            break;
    }
}

void WriteTweenValue(const TweenSlot& s, Object* o, const float value[4]) {
    float v[4] = {value[0], value[1], value[2], value[3]};
    // The components outside the mask are read afresh at each write, so another tween or other
    // code can move them meanwhile: an x tween and a y tween on one object do not undo each other.
    if (s.axes != FullAxes(s.property)) {
        float current[4];
        ReadTweenValue(s, o, current);
        for (int i = 0; i < 4; ++i)
            if (!(s.axes & (1 << i))) v[i] = current[i];
    }
    if (s.snapping)
        for (float& c : v) c = std::round(c);
    switch (s.property) {
        case TweenProperty::Position: AsObject(o).SetPosition(AsVec3(v)); break;
        case TweenProperty::LocalPosition: AsObject(o).transform.localPosition = AsVec3(v); break;
        case TweenProperty::LocalScale: AsObject(o).transform.localScale = AsVec3(v); break;
        case TweenProperty::RotationZ: AsObject(o).SetRotationZ(v[0]); break;
        case TweenProperty::LocalRotationZ: AsObject(o).transform.localRotationZ = v[0]; break;
        case TweenProperty::ImageColor: static_cast<Image*>(o)->color = AsColor(v); break;
        case TweenProperty::TextColor: static_cast<Text*>(o)->color = AsColor(v); break;
        case TweenProperty::FillAmount: static_cast<Image*>(o)->SetFillAmount(v[0]); break;
        case TweenProperty::Float:
            if (s.setFloat) s.setFloat(v[0]);
            break;
        case TweenProperty::ColorValue:
            if (s.setColor) s.setColor(AsColor(v));
            break;
    }
}

void TweenValueAt(const TweenSlot& s, float p, float out[4]) {
    if (s.shape == TweenShape::Path && !s.nodes.empty()) {
        Put(out, PathPoint(s.nodes, p));
        return;
    }
    if (s.shape == TweenShape::Punch) {
        // Shakes of shrinking size, back on the start value at the end.
        float wave = std::sin(p * s.power * kPi) * (1 - p);
        // Here to is the size of the shake, not a destination. With power 10, p = 0.05 gives 0.95
        // of it and p = 0.15 gives -0.85.
        for (int i = 0; i < 4; ++i) out[i] = s.from[i] + s.to[i] * wave;
        return;
    }
    for (int i = 0; i < 4; ++i) out[i] = s.from[i] + (s.to[i] - s.from[i]) * p;
    if (s.shape == TweenShape::Jump && s.jumps > 0) {
        float x = p * float(s.jumps);
        // With 2 jumps, p = 0.25 gives u = 0.5, the top of the first arc, which adds the full
        // power to y. At p = 1, u is back to 0, so the object lands exactly on to.
        float u = x - std::floor(x);
        out[1] += s.power * 4 * u * (1 - u);
    }
}

float TweenDistance(const TweenSlot& s) {
    if (s.shape == TweenShape::Path) {
        float d = 0;
        // Sums the straight lines between nodes, not the curve itself, so the speed along a curved
        // path is approximate.
        for (size_t i = 1; i < s.nodes.size(); ++i) d += Distance(s.nodes[i - 1], s.nodes[i]);
        return d;
    }
    float sum = 0;
    // Only written components count: 3 along x and 4 along y make 5 units, which at speed 2 last
    // 2.5 seconds.
    for (int i = 0; i < 4; ++i)
        if (s.axes & (1 << i)) sum += (s.to[i] - s.from[i]) * (s.to[i] - s.from[i]);
    return std::sqrt(sum);
}

}  // namespace engine
