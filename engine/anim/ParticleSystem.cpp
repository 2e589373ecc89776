/*
 * Tracks a play as a start and an end time on the chosen clock. Nothing ticks here: isPlaying and
 * progress are worked out when asked, and playing_ stays set after a run has ended, until Stop or
 * disabling clears it.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

double ParticleSystem::Now() const {
    const Clocks& c = engine().clocks();
    return useUnscaledTime ? c.unscaledTime : c.time;
}

void ParticleSystem::Play() {
    Clocks& c = engine().clocks();
    const bool live = isActiveAndEnabled();
    requests.push_back({PlayRequest::Kind::Play, {}, 1, c.unscaledTime, c.frameCount, live});
    if (!live) {
        Log::Warning("Can't play a particle system that is off ({})", DescribeOwner(*this));
        return;
    }
    playing_ = true;
    startedAt_ = Now();
    endsAt_ = startedAt_ + std::max(0.0f, duration);
}

void ParticleSystem::Stop() {
    Clocks& c = engine().clocks();
    requests.push_back({PlayRequest::Kind::Stop, {}, 1, c.unscaledTime, c.frameCount, isActiveAndEnabled()});
    playing_ = false;
}

bool ParticleSystem::isPlaying() const { return playing_ && (loop || endsAt_ > Now() + kTimeEpsilon); }

float ParticleSystem::progress() const {
    // Also keeps the division below from dividing by zero.
    if (duration <= 0) return 1;
    // With a duration of 2 and 5 seconds gone this is 2.5: a loop reports 0.5, a single play 1.
    const double gone = (Now() - startedAt_) / double(duration);
    return float(loop ? gone - std::floor(gone) : std::clamp(gone, 0.0, 1.0));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { playing_ = false; }

}  // namespace engine
