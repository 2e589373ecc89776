#pragma once
#include <cstddef>
#include <vector>

#include "engine/anim/AudioListener.h"

namespace engine {

class Engine;
class Animator;

// Advances every live animator once per step, in the order they went live. Also keeps
// the engine's audio listener state, which the audio sources read.
class AnimatorSystem {
public:
    explicit AnimatorSystem(Engine& engine);
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Advance();
    size_t liveCount() const { return liveCount_; }

    // Animators join while live; one that leaves during a step is skipped from then on.
    void Add(Animator& a);
    void Remove(Animator& a);

    AudioListenerState audioListener;

private:
    void Compact();

    Engine& engine_;
    std::vector<Animator*> animators_;  // nulls until compaction
    size_t liveCount_ = 0;
    bool holes_ = false;
};

}  // namespace engine
