#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

// What a tween writes. Anchored positions are local x/y; fades are colours with only alpha.
enum class TweenProperty : uint8_t {
    Position,       // world, through GameObject::SetPosition
    LocalPosition,
    LocalScale,
    RotationZ,      // world degrees
    LocalRotationZ,
    ImageColor,
    TextColor,
    FillAmount,
    Float,          // through setFloat
    ColorValue,     // through setColor
};

// How from/to become a value: a straight line, a line plus arcs, a shake that settles back,
// or a curve through path nodes.
enum class TweenShape : uint8_t { Straight, Jump, Punch, Path };

// Which front made a tween: each front's kill-all, pause-all and resume-all touch only its own.
enum class TweenLibrary : uint8_t { Fluent, Named };

enum class TweenState : uint8_t { Free, Waiting, Running, Done };

// What Ease::Unset means for each front.
constexpr Ease DefaultEase(TweenLibrary library) {
    return library == TweenLibrary::Fluent ? Ease::OutQuad : Ease::OutExpo;
}

// One tween in the store. The fronts fill it right after TweenSystem::Create; the system
// reads the start values and runs it from the next Advance on.
struct alignas(64) TweenSlot {
    // Hot while running: the first cache lines.
    TweenState state = TweenState::Free;
    TweenProperty property = TweenProperty::Float;
    TweenShape shape = TweenShape::Straight;
    Ease ease = Ease::OutQuad;
    uint8_t axes = 0b1111;  // components written: x y z w (r g b a)
    bool paused = false;
    bool unscaled = false;
    bool snapping = false;
    bool started = false;
    bool hasTarget = false;   // false: a setter tween with no owner, never ends by death
    bool speedBased = false;  // duration holds a speed until the tween starts
    bool relative = false;    // to is an offset from the start value
    bool shortestTurn = false;
    LoopType loopType = LoopType::Restart;
    TweenLibrary library = TweenLibrary::Fluent;
    int loops = 1;  // < 0: endless
    float duration = 0;
    double elapsed = 0;
    // The engine's count of deaths when a step last found the target alive: while the count
    // stays there, the target's life flag need not be read again.
    uint64_t targetAliveAtDeaths = ~uint64_t(0);
    float from[4] = {};
    float to[4] = {};
    Ref<Object> target;
    std::function<void(float)> setFloat;

    // Cold: read at start or at the end.
    uint32_t generation = 0;
    double delayLeft = 0;
    float power = 0;  // jump height, or punch vibrato
    int jumps = 0;
    const Object* host = nullptr;  // the GameObject carrying the target, for by-object calls
    std::function<float()> getFloat;
    std::function<void(Color)> setColor;
    std::function<Color()> getColor;
    std::function<void()> onComplete;
    std::vector<Vec3> nodes;  // path shape; capacity kept across reuse
};

}  // namespace engine
