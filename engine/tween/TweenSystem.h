#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

class Engine;
class Object;

// The one tween core under both fronts (Tweens, NamedTween). The engine calls Advance in
// phase 7 of every step; tweens advance in creation order, so the last created writes last.
// Slots live in fixed chunks and are reused, so handles stay valid as the store grows and a
// steady Advance allocates nothing.
class TweenSystem {
public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void Advance();

    // For the fronts: a cleared slot to fill now; it starts at the next Advance.
    Tween Create(TweenLibrary library, TweenSlot*& slot);
    // The live slot behind a handle, or null once it has ended or been killed.
    TweenSlot* Resolve(const Tween& tween);

    // target null: every tween of that front. A GameObject target also covers its components.
    int Kill(TweenLibrary library, const Object* target, bool complete);
    int SetPaused(TweenLibrary library, const Object* target, bool paused);
    int Count(TweenLibrary library, const Object* target) const;
    void KillSlot(TweenSlot& slot, bool complete);

    size_t activeCount() const;     // neither ended nor killed
    size_t deadTargetCount() const;  // live ones whose target has died
    size_t slotCapacity() const { return chunks_.size() * kChunk; }
    Engine& engine() { return engine_; }

private:
    static constexpr uint32_t kChunk = 256;
    TweenSlot& At(uint32_t index) const { return chunks_[index / kChunk][index % kChunk]; }
    bool Matches(const TweenSlot& s, TweenLibrary library, const Object* target) const;
    void Step(TweenSlot& s, double scaledDt, double unscaledDt);
    void Finish(TweenSlot& s);
    void Release(uint32_t index);

    Engine& engine_;
    std::vector<std::unique_ptr<TweenSlot[]>> chunks_;
    std::vector<uint32_t> order_;  // creation order of every slot not yet released
    std::vector<uint32_t> free_;
};

}  // namespace engine
