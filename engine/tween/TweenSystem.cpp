#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenValues.h"

namespace engine {
namespace {

bool IsLive(const TweenSlot& s) { return s.state == TweenState::Waiting || s.state == TweenState::Running; }

float ShortestTurn(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}

// The path starts where the object is, when that is not already the first node.
void JoinPath(TweenSlot& s) {
    Vec3 here{s.from[0], s.from[1], s.from[2]};
    if (!s.nodes.empty() && Distance(here, s.nodes.front()) > 1e-4f) s.nodes.insert(s.nodes.begin(), here);
}

void Start(TweenSlot& s, Object* target) {
    ReadTweenValue(s, target, s.from);
    if (s.relative)
        for (int i = 0; i < 4; ++i)
            if (s.axes & (1 << i)) s.to[i] += s.from[i];
    if (s.shortestTurn) s.to[0] = ShortestTurn(s.from[0], s.to[0]);
    if (s.shape == TweenShape::Path) JoinPath(s);
    if (s.speedBased) {
        float speed = s.duration;
        s.duration = speed > 0 ? TweenDistance(s) / speed : 0;
    }
    s.started = true;
    s.state = TweenState::Running;
}

// Progress within the current loop, direction applied; true once the last loop has ended.
bool LoopProgress(const TweenSlot& s, float& u) {
    double d = s.duration;
    int loops = s.loops == 0 ? 1 : s.loops;
    bool yoyo = s.loopType == LoopType::Yoyo;
    if (d <= 0 || (loops > 0 && s.elapsed >= d * loops - kTimeEpsilon)) {
        u = (yoyo && loops > 0 && (loops - 1) % 2 == 1) ? 0.0f : 1.0f;
        return loops > 0 || d <= 0;
    }
    // A loop that ends exactly on this step shows its end, not the next loop's start.
    double k = std::max(0.0, std::floor((s.elapsed - kTimeEpsilon) / d));
    u = float(std::min(1.0, (s.elapsed - k * d) / d));
    if (yoyo && std::fmod(k, 2.0) == 1.0) u = 1 - u;
    return false;
}

// Moves and scales on every axis in a straight line: the most common tween, written
// straight into the transform.
bool WriteStraightTransform(const TweenSlot& s, Object* target, float u) {
    if (s.shape != TweenShape::Straight || s.snapping || s.axes != 0b0111) return false;
    Vec3* v;
    if (s.property == TweenProperty::LocalPosition) v = &static_cast<GameObject*>(target)->transform.localPosition;
    else if (s.property == TweenProperty::LocalScale) v = &static_cast<GameObject*>(target)->transform.localScale;
    else return false;
    const float e = ApplyEase(s.ease, u);
    *v = {s.from[0] + (s.to[0] - s.from[0]) * e, s.from[1] + (s.to[1] - s.from[1]) * e,
          s.from[2] + (s.to[2] - s.from[2]) * e};
    return true;
}

void WriteAt(const TweenSlot& s, Object* target, float u) {
    if (s.property == TweenProperty::Float && s.shape == TweenShape::Straight) {  // fills, setters
        float x = s.from[0] + (s.to[0] - s.from[0]) * ApplyEase(s.ease, u);
        if (s.setFloat) s.setFloat(s.snapping ? std::round(x) : x);
        return;
    }
    if (WriteStraightTransform(s, target, u)) return;
    float v[4];
    TweenValueAt(s, ApplyEase(s.ease, u), v);
    WriteTweenValue(s, target, v);
}

// With many tweens, the slots and the transforms written lie far apart in memory and a step
// would wait on each in turn. Fetched some tweens ahead (the slot first, then the transform
// it points at once the slot is in), they arrive while earlier ones run. Inlined by force:
// out of line, a function that only prefetches looks free of effects and its calls are
// dropped.
constexpr size_t kFetchAhead = 8;

[[gnu::always_inline]] inline void FetchSlot(const TweenSlot& s) {
    const char* slot = reinterpret_cast<const char*>(&s);
    __builtin_prefetch(slot, 1);
    __builtin_prefetch(slot + 64);
}

// Only for a target known alive (see Step), so the object is there to point into.
[[gnu::always_inline]] inline void FetchTargetOf(const TweenSlot& s, uint64_t deaths) {
    if (s.targetAliveAtDeaths != deaths) return;
    if (s.property == TweenProperty::LocalPosition || s.property == TweenProperty::LocalScale ||
        s.property == TweenProperty::Position)
        __builtin_prefetch(&static_cast<const GameObject*>(s.target.GetKnownAlive())->transform, 1);
}

}  // namespace

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {}
TweenSystem::~TweenSystem() = default;

Tween TweenSystem::Create(TweenLibrary library, TweenSlot*& slot) {
    if (free_.empty()) {
        auto first = uint32_t(chunks_.size() * kChunk);
        chunks_.push_back(std::make_unique<TweenSlot[]>(kChunk));
        // Room for every slot, so releasing them in Advance never grows these.
        free_.reserve(slotCapacity());
        order_.reserve(slotCapacity());
        for (uint32_t i = kChunk; i-- > 0;) free_.push_back(first + i);
    }
    uint32_t index = free_.back();
    free_.pop_back();
    TweenSlot& s = At(index);
    uint32_t generation = s.generation;
    auto nodes = std::move(s.nodes);
    nodes.clear();
    s = TweenSlot{};
    s.nodes = std::move(nodes);
    s.generation = generation;
    s.state = TweenState::Waiting;
    s.library = library;
    s.ease = DefaultEase(library);
    order_.push_back(index);
    slot = &s;
    return Tween(this, index, generation);
}

TweenSlot* TweenSystem::Resolve(const Tween& t) {
    if (t.system_ != this || t.index_ >= slotCapacity()) return nullptr;
    TweenSlot& s = At(t.index_);
    return (s.generation == t.generation_ && IsLive(s)) ? &s : nullptr;
}

void TweenSystem::Advance() {
    const Clocks& c = engine_.clocks();
    size_t n = order_.size(), kept = 0;
    const size_t freeBefore = free_.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + 2 * kFetchAhead < n) FetchSlot(At(order_[i + 2 * kFetchAhead]));
        if (i + kFetchAhead < n) FetchTargetOf(At(order_[i + kFetchAhead]), engine_.deaths());
        uint32_t index = order_[i];
        TweenSlot& s = At(index);
        if (IsLive(s)) Step(s, c.deltaTime, c.unscaledDeltaTime);
        if (s.state == TweenState::Done) {
            Release(index);
            continue;
        }
        order_[kept++] = index;
    }
    // Tweens created by callbacks during the pass sit after n; they start next step.
    order_.erase(order_.begin() + std::ptrdiff_t(kept), order_.begin() + std::ptrdiff_t(n));
    // Slots are handed out again from the back in the order they ran, so tweens made
    // together again lie in memory in the order they run.
    std::reverse(free_.begin() + std::ptrdiff_t(freeBefore), free_.end());
}

void TweenSystem::Step(TweenSlot& s, double scaledDt, double unscaledDt) {
    Object* target = nullptr;
    // A paused tween ends with its target too, or it would wait for a resume for ever.
    if (s.hasTarget) {
        // With nothing destroyed since a step found the target alive, it still is: its life
        // flag, apart in memory from all else a step reads, need not be read again.
        const uint64_t deaths = engine_.deaths();
        target = s.targetAliveAtDeaths == deaths ? s.target.GetKnownAlive() : s.target.Get();
        if (!target) {
            s.state = TweenState::Done;  // the target died: end silently
            s.onComplete = nullptr;
            return;
        }
        s.targetAliveAtDeaths = deaths;
    }
    if (s.paused) return;
    double dt = s.unscaled ? unscaledDt : scaledDt;
    if (!s.started) {
        s.delayLeft -= dt;
        if (s.delayLeft > kTimeEpsilon) return;
        dt = std::max(0.0, -s.delayLeft);
        Start(s, target);
    }
    s.elapsed += dt;
    float u;
    bool done;
    if (s.loops == 1) {  // most tweens: no loop arithmetic
        done = s.elapsed >= s.duration - kTimeEpsilon;
        u = done ? 1.0f : float(s.elapsed / s.duration);
    } else {
        done = LoopProgress(s, u);
    }
    WriteAt(s, target, u);
    if (done) Finish(s);
}

void TweenSystem::Finish(TweenSlot& s) {
    s.state = TweenState::Done;
    // Moved out first: the callback may create tweens, or kill this one.
    auto done = std::move(s.onComplete);
    s.onComplete = nullptr;
    if (done) engine_.Guarded("tween completion", nullptr, EaseName(s.ease), done);
}

void TweenSystem::KillSlot(TweenSlot& s, bool complete) {
    if (!IsLive(s)) return;
    Object* target = s.hasTarget ? s.target.Get() : nullptr;
    if (!complete || (s.hasTarget && !target)) {
        s.state = TweenState::Done;
        s.onComplete = nullptr;
        return;
    }
    if (!s.started) Start(s, target);
    bool endsBack = s.loopType == LoopType::Yoyo && s.loops > 0 && (s.loops - 1) % 2 == 1;
    WriteAt(s, target, endsBack ? 0.0f : 1.0f);
    Finish(s);
}

void TweenSystem::Release(uint32_t index) {
    TweenSlot& s = At(index);
    s.state = TweenState::Free;
    s.generation++;
    s.target.Reset();
    s.host = nullptr;
    s.setFloat = nullptr;
    s.getFloat = nullptr;
    s.setColor = nullptr;
    s.getColor = nullptr;
    s.onComplete = nullptr;
    s.nodes.clear();
    free_.push_back(index);
}

bool TweenSystem::Matches(const TweenSlot& s, TweenLibrary library, const Object* target) const {
    if (s.library != library || !IsLive(s)) return false;
    if (!target) return true;
    const Object* t = s.target.Get();
    return t && (t == target || s.host == target);
}

int TweenSystem::Kill(TweenLibrary library, const Object* target, bool complete) {
    int count = 0;
    for (size_t i = 0, n = order_.size(); i < n; ++i) {
        TweenSlot& s = At(order_[i]);
        if (!Matches(s, library, target)) continue;
        KillSlot(s, complete);
        ++count;
    }
    return count;
}

int TweenSystem::SetPaused(TweenLibrary library, const Object* target, bool paused) {
    int count = 0;
    for (uint32_t index : order_) {
        TweenSlot& s = At(index);
        if (!Matches(s, library, target)) continue;
        s.paused = paused;
        ++count;
    }
    return count;
}

int TweenSystem::Count(TweenLibrary library, const Object* target) const {
    return int(std::count_if(order_.begin(), order_.end(),
                             [&](uint32_t i) { return Matches(At(i), library, target); }));
}

size_t TweenSystem::deadTargetCount() const {
    return size_t(std::count_if(order_.begin(), order_.end(), [&](uint32_t i) {
        const TweenSlot& s = At(i);
        return IsLive(s) && s.hasTarget && !s.target.Get();
    }));
}

size_t TweenSystem::activeCount() const {
    return size_t(std::count_if(order_.begin(), order_.end(), [&](uint32_t i) { return IsLive(At(i)); }));
}

}  // namespace engine
