#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/anim/PlayRequest.h"

namespace engine {

// Plays for `duration` seconds of game time (unscaled when asked; for ever when looping)
// and records every request. The window draws a playing one as a burst in its start colour.
class ParticleSystem : public Behaviour {
public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool useUnscaledTime = false;
    Color startColor = Color::White();

    void Play();  // restarts
    void Stop();
    bool isPlaying() const;
    // How far the current play has gone through its duration, 0..1 (a loop starts again).
    float progress() const;

    std::vector<PlayRequest> requests;

    void OnEnable() override;
    void OnDisable() override;

private:
    double Now() const;
    bool playing_ = false;
    double startedAt_ = 0;
    double endsAt_ = 0;
};

}  // namespace engine
