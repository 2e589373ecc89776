/*
 * Forwards the static listener calls to the current engine's state and does the pause bookkeeping
 * behind audio time.
 */
#include "engine/anim/AudioListener.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/AnimatorSystem.h"

namespace engine {

void AudioListenerState::SetPaused(bool on, double unscaledTime) {
    // A repeated pause must not move pausedSince forward, or the time already paused would count
    // as played.
    if (on == paused) return;
    // A first pause from 10 to 14 adds 4, so audio time reads 10 at both ends.
    if (on) pausedSince = unscaledTime;
    else pausedTotal += unscaledTime - pausedSince;
    paused = on;
}

float AudioListener::volume() { return Engine::Current().animators().audioListener.volume; }

void AudioListener::SetVolume(float v) { Engine::Current().animators().audioListener.volume = std::clamp(v, 0.0f, 1.0f); }

bool AudioListener::pause() { return Engine::Current().animators().audioListener.paused; }

void AudioListener::SetPause(bool on) {
    Engine& e = Engine::Current();
    e.animators().audioListener.SetPaused(on, e.clocks().unscaledTime);
}

}  // namespace engine
