/*
 * Implements the tween handle: a small value that looks up its slot in the tween system at each
 * call. When the lookup finds nothing, setters and controls do nothing, so a handle may be kept
 * after its tween has ended. Setters return the handle for chaining.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

TweenSlot* Live(TweenSystem* system, const Tween& t) { return system ? system->Resolve(t) : nullptr; }

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (auto* s = Live(system_, *this)) s->ease = ease == Ease::Unset ? DefaultEase(s->library) : ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Ignored once the tween has started, as is SetSpeedBased.
    if (auto* s = Live(system_, *this); s && !s->started) s->delayLeft = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (auto* s = Live(system_, *this)) {
        // Zero counts as one play; negative counts are stored as given.
        s->loops = loops == 0 ? 1 : loops;
        s->loopType = type;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> done) const {
    if (auto* s = Live(system_, *this)) s->onComplete = std::move(done);
    return *this;
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    if (auto* s = Live(system_, *this)) s->unscaled = unscaled;
    return *this;
}

Tween Tween::SetSpeedBased(bool speedBased) const {
    if (auto* s = Live(system_, *this); s && !s->started) s->speedBased = speedBased;
    return *this;
}

Tween Tween::SetSnapping(bool snapping) const {
    if (auto* s = Live(system_, *this)) s->snapping = snapping;
    return *this;
}

void Tween::Pause() const {
    if (auto* s = Live(system_, *this)) s->paused = true;
}

void Tween::Play() const {
    if (auto* s = Live(system_, *this)) s->paused = false;
}

void Tween::Kill(bool complete) const {
    // The lookup succeeds only with a system set, so system_ is not null here.
    if (auto* s = Live(system_, *this)) system_->KillSlot(*s, complete);
}

bool Tween::IsActive() const { return Live(system_, *this) != nullptr; }

bool Tween::IsPlaying() const {
    auto* s = Live(system_, *this);
    // An unpaused tween still waiting out its delay counts as playing too.
    return s && !s->paused;
}

}  // namespace engine
