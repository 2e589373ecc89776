/*
 * Holds the live animators in one list and ticks them with scaled or unscaled time. Each animator
 * stores its own index, so Remove only nulls an entry and nothing shifts under a running pass;
 * Advance squeezes the gaps out at the end.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) { animators_.reserve(256); }

void AnimatorSystem::Add(Animator& a) {
    if (a.slot_ != SIZE_MAX) return;
    a.slot_ = animators_.size();
    animators_.push_back(&a);
    ++liveCount_;
}

void AnimatorSystem::Remove(Animator& a) {
    if (a.slot_ >= animators_.size() || animators_[a.slot_] != &a) return;
    animators_[a.slot_] = nullptr;
    a.slot_ = SIZE_MAX;
    --liveCount_;
    holes_ = true;  // compacted after the next pass
}

void AnimatorSystem::Advance() {
    const Clocks& clocks = engine_.clocks();
    // Animators that go live during the pass start with the next step.
    const size_t n = animators_.size();
    // Indexed rather than iterated, since an animator going live inside a tick can make the list
    // reallocate.
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        const double dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? clocks.unscaledDeltaTime : clocks.deltaTime;
        engine_.Guarded("animator", a, {}, [a, dt] { a->Tick(dt); });
    }
    if (holes_) Compact();
}

void AnimatorSystem::Compact() {
    std::erase(animators_, static_cast<Animator*>(nullptr));
    // Erasing moved the later entries down, and Remove relies on slot_ matching the position.
    for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->slot_ = i;
    holes_ = false;
}

}  // namespace engine
