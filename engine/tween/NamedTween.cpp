/*
 * Builds tweens from lists of named arguments. Move, Scale and Rotate first read the end value,
 * and only when there is one does Begin create a slot in the tween system and fill in target,
 * timing, ease, looping and completion; the caller then sets what is special to its kind, such as
 * a path or a relative end. An argument of a wrong type is usually logged and passed over, so the
 * tween still runs with the remaining ones. The stop, pause and count calls are limited to tweens
 * created under TweenLibrary::Named.
 */
#include "engine/tween/NamedTween.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenValues.h"

namespace engine {
namespace {

TweenSystem& System() { return Engine::Current().tweens(); }

bool SameText(std::string_view a, std::string_view b) {
    // The casts matter: tolower is undefined for a negative char. The size test comes first
    // because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
           });
}

// The quiet lookup: null for an absent argument and for another type alike. It suits arguments
// that may hold one of several types, where a mismatch only means trying the next.
template <class T>
const T* Peek(const TweenArgs& a, std::string_view name) {
    const TweenValue* v = a.Find(name);
    return v ? std::get_if<T>(&v->storage()) : nullptr;
}

// The logging lookup, for an argument with one accepted type or for the last type tried. An absent
// argument is not an error.
template <class T>
const T* Get(const TweenArgs& a, std::string_view name) {
    const TweenValue* v = a.Find(name);
    if (!v) return nullptr;
    if (auto* p = std::get_if<T>(&v->storage())) return p;
    Log::Error("Tween argument \"{}\" has the wrong type; ignored", name);
    return nullptr;
}

float FloatArg(const TweenArgs& a, std::string_view name, float fallback) {
    auto* p = Get<float>(a, name);
    return p ? *p : fallback;
}

bool BoolArg(const TweenArgs& a, std::string_view name, bool fallback) {
    auto* p = Get<bool>(a, name);
    return p ? *p : fallback;
}

// The end value: the whole vector, or "x", "y", "z" alone; false when none is given.
bool VectorArg(const TweenArgs& a, std::string_view whole, bool local, float to[4], uint8_t& axes) {
    Vec3 v;
    // Bit 0 is x, bit 1 is y and bit 2 is z; a whole value sets all three.
    axes = 0b111;
    if (auto* p = Peek<Vec3>(a, whole)) {
        v = *p;
    } else if (auto* g = Peek<Ref<GameObject>>(a, whole); g && g->Get()) {
        // Read once, here, so the tween does not follow the other object if it moves later.
        v = local ? (*g)->transform.localPosition : (*g)->position();
    } else if (auto* f = Get<float>(a, whole)) {
        // A single number fills each axis: {"scale", 2} means (2, 2, 2).
        v = {*f, *f, *f};
    } else {
        // Built up from the single axes: {"y", 0} alone leaves 0b010, so a given zero differs from
        // an axis that was not named. Nothing given leaves 0, which the callers report.
        axes = 0;
        const char* names[] = {"x", "y", "z"};
        float* c[] = {&v.x, &v.y, &v.z};
        for (int i = 0; i < 3; ++i)
            if (auto* f = Get<float>(a, names[i])) *c[i] = *f, axes |= uint8_t(1 << i);
    }
    to[0] = v.x, to[1] = v.y, to[2] = v.z;
    return axes != 0;
}

std::vector<Vec3> PathArg(const TweenValue& v) {
    if (auto* nodes = std::get_if<std::vector<Vec3>>(&v.storage())) return *nodes;
    if (auto* name = std::get_if<std::string>(&v.storage())) return TweenPath::Nodes(*name);
    Log::Error("Tween argument \"path\" needs nodes or a path name");
    // Move takes an empty list as nothing to do and creates no tween.
    return {};
}

void LoopArg(TweenSlot& s, const TweenArgs& a) {
    auto* name = Get<std::string>(a, "looptype");
    // An unknown name also leaves the slot's loop settings as Create made them.
    if (!name || SameText(*name, "none")) return;
    if (SameText(*name, "loop")) {
        s.loops = -1;
    } else if (SameText(*name, "pingpong")) {
        s.loops = -1;
        // Differs from "loop" only in the loop type; the count is -1 for both.
        s.loopType = LoopType::Yoyo;
    } else {
        Log::Warning("Tween loop type \"{}\" is not known; playing once", *name);
    }
}

void EaseArg(TweenSlot& s, const TweenArgs& a) {
    const TweenValue* v = a.Find("easetype");
    // Without the argument the slot keeps the ease it was created with. An explicit Ease::Unset is
    // replaced by this front's default below, since ApplyEase would treat it as Linear.
    if (!v) return;
    if (auto* name = std::get_if<std::string>(&v->storage()))
        s.ease = NamedTween::EaseByName(*name);
    else if (auto* e = std::get_if<Ease>(&v->storage()))
        s.ease = *e == Ease::Unset ? DefaultEase(TweenLibrary::Named) : *e;
    else
        Log::Error("Tween argument \"easetype\" has the wrong type; ignored");
}

// A completion by method name runs on every behaviour of the target that has it.
std::function<void()> CallByName(Ref<GameObject> target, std::string name) {
    // Target and name are captured by value and looked up when the tween completes, so behaviours
    // added in the meantime are found. If the target is gone by then, nothing is called.
    return [target, name] {
        GameObject* go = target.Get();
        if (!go) return;
        // Collected before the first call, because a called method may add or remove components
        // and disturb the loop over them.
        std::vector<Behaviour*> found;
        for (auto& c : go->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsAlive() && b->Methods().Find(name))
                found.push_back(b);
        if (found.empty()) Log::Error("Tween completion \"{}\" names no operation on \"{}\"", name, go->name);
        // Liveness is asked again since an earlier call in this loop may have ended a later
        // behaviour.
        for (auto* b : found)
            if (b->IsAlive()) b->Methods().Find(name)->call(*b, {});
    };
}

void CompletionArg(TweenSlot& s, const TweenArgs& a, GameObject& go) {
    const TweenValue* v = a.Find("oncomplete");
    if (!v) return;
    if (auto* f = std::get_if<TweenValue::Callback>(&v->storage())) {
        s.onComplete = *f;
    } else if (auto* name = std::get_if<std::string>(&v->storage())) {
        // Matters only for a method name; a callback ignores it. With no object reference given,
        // the tweened object itself is used.
        auto* other = Peek<Ref<GameObject>>(a, "oncompletetarget");
        s.onComplete = CallByName(other ? *other : Ref<GameObject>(&go), *name);
    } else {
        Log::Error("Tween argument \"oncomplete\" has the wrong type; ignored");
    }
}

void TimingArgs(TweenSlot& s, const TweenArgs& a) {
    float time = FloatArg(a, "time", 1);
    // NaN, infinity and negative times all become 0.
    if (!std::isfinite(time) || time < 0) {
        Log::Error("Tween argument \"time\" {} is not valid; using 0", time);
        time = 0;
    }
    s.duration = time;
    // A valid speed wins over "time" and is stored in the same field: {"speed", 45} gives duration
    // 45 with speedBased set, read as units per second. Zero, negative and NaN speeds fail the
    // test and keep the time.
    if (auto* speed = Get<float>(a, "speed")) {
        if (*speed > 0)
            s.speedBased = true, s.duration = *speed;
        else
            Log::Error("Tween argument \"speed\" {} is not valid; using the time", *speed);
    }
    // With 0 as the first operand, std::max also turns a NaN delay into 0.
    s.delayLeft = std::max(0.0f, FloatArg(a, "delay", 0));
    s.unscaled = BoolArg(a, "ignoretimescale", false);
}

// Creates the tween and returns its slot through s, which has no value before this call. Callers
// must validate their arguments first, as a tween exists from here on.
Tween Begin(GameObject& go, TweenProperty p, const float to[4], uint8_t axes, const TweenArgs& a, TweenSlot*& s) {
    Tween t = System().Create(TweenLibrary::Named, s);
    s->target = Ref<Object>(&go);
    s->hasTarget = true;
    s->host = &go;
    s->property = p;
    s->axes = axes;
    // Copies four values whatever the axes, so each caller passes a full array of four.
    std::copy(to, to + 4, s->to);
    TimingArgs(*s, a);
    EaseArg(*s, a);
    LoopArg(*s, a);
    CompletionArg(*s, a, go);
    return t;
}

Tween Move(GameObject& go, const TweenArgs& a, bool relative) {
    bool local = BoolArg(a, "islocal", false);
    auto p = local ? TweenProperty::LocalPosition : TweenProperty::Position;
    float to[4] = {};
    uint8_t axes = 0b111;
    TweenSlot* s;
    // A path wins over "position". The end value stays at zero with all axes on, and the nodes
    // describe the way instead.
    if (const TweenValue* path = a.Find("path")) {
        auto nodes = PathArg(*path);
        if (nodes.empty()) return {};
        Tween t = Begin(go, p, to, axes, a, s);
        s->shape = TweenShape::Path;
        s->nodes = std::move(nodes);
        return t;
    }
    if (!VectorArg(a, relative ? "amount" : "position", local, to, axes)) {
        Log::Error("Tween move of \"{}\" names no position", go.name);
        return {};
    }
    Tween t = Begin(go, p, to, axes, a, s);
    s->relative = relative;
    return t;
}

Tween Scale(GameObject& go, const TweenArgs& a, bool relative) {
    float to[4] = {};
    uint8_t axes;
    if (!VectorArg(a, relative ? "amount" : "scale", true, to, axes)) {
        Log::Error("Tween scale of \"{}\" names no scale", go.name);
        return {};
    }
    TweenSlot* s;
    Tween t = Begin(go, TweenProperty::LocalScale, to, axes, a, s);
    s->relative = relative;
    return t;
}

Tween Rotate(GameObject& go, const TweenArgs& a, bool relative) {
    bool local = BoolArg(a, "islocal", false);
    float to[4] = {};
    uint8_t axes;
    // Only z counts for a rotation: {"x", 10} alone is refused, while {"rotation", 90} fills z
    // along with the other axes.
    if (!VectorArg(a, relative ? "amount" : "rotation", local, to, axes) || !(axes & 0b100)) {
        Log::Error("Tween rotation of \"{}\" names no z angle", go.name);
        return {};
    }
    // The rotation properties have a single component, so z moves to index 0 and the mask becomes
    // 0b1: {"z", -5} arrives as to[2] and leaves as z[0].
    float z[4] = {to[2], 0, 0, 0};
    TweenSlot* s;
    Tween t = Begin(go, local ? TweenProperty::LocalRotationZ : TweenProperty::RotationZ, z, 0b1, a, s);
    s->relative = relative;
    // Only an absolute angle asks for the shortest turn; an amount such as 360 is passed on as
    // given.
    s->shortestTurn = !relative;
    return t;
}

}  // namespace

Tween NamedTween::MoveTo(GameObject& go, const TweenArgs& a) { return Move(go, a, false); }
Tween NamedTween::MoveBy(GameObject& go, const TweenArgs& a) { return Move(go, a, true); }
Tween NamedTween::ScaleTo(GameObject& go, const TweenArgs& a) { return Scale(go, a, false); }
Tween NamedTween::ScaleBy(GameObject& go, const TweenArgs& a) { return Scale(go, a, true); }
Tween NamedTween::RotateTo(GameObject& go, const TweenArgs& a) { return Rotate(go, a, false); }
Tween NamedTween::RotateBy(GameObject& go, const TweenArgs& a) { return Rotate(go, a, true); }

int NamedTween::Stop(GameObject& go) { return System().Kill(TweenLibrary::Named, &go, false); }
// The All calls pass null where the others pass an object, and still reach this front's tweens
// only.
int NamedTween::StopAll() { return System().Kill(TweenLibrary::Named, nullptr, false); }
int NamedTween::Pause(GameObject& go) { return System().SetPaused(TweenLibrary::Named, &go, true); }
int NamedTween::PauseAll() { return System().SetPaused(TweenLibrary::Named, nullptr, true); }
int NamedTween::Resume(GameObject& go) { return System().SetPaused(TweenLibrary::Named, &go, false); }
int NamedTween::ResumeAll() { return System().SetPaused(TweenLibrary::Named, nullptr, false); }
int NamedTween::Count(GameObject& go) { return System().Count(TweenLibrary::Named, &go); }

Ease NamedTween::EaseByName(std::string_view name) {
    if (SameText(name, "linear")) return Ease::Linear;
    if (SameText(name, "spring")) return Ease::Spring;
    // The rest of the name is compared with the EaseName texts from InSine to InOutBounce, so
    // "easeOutBounce" matches "OutBounce". That range relies on the enum's order and leaves out
    // Linear and Spring, which are accepted only without the prefix; "OutQuad" without it is
    // unknown.
    constexpr std::string_view prefix = "ease";
    if (name.size() > prefix.size() && SameText(name.substr(0, prefix.size()), prefix))
        for (int e = int(Ease::InSine); e <= int(Ease::InOutBounce); ++e)
            if (SameText(name.substr(prefix.size()), EaseName(Ease(e)))) return Ease(e);
    Log::Warning("Tween ease \"{}\" is not known; using easeOutExpo", name);
    return DefaultEase(TweenLibrary::Named);
}

}  // namespace engine
