#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/anim/PlayRequest.h"

namespace engine {

// Draws nothing: it plays for `duration` seconds of game time (unscaled when asked; for
// ever when looping) and records every request.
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

    std::vector<PlayRequest> requests;

    void OnEnable() override;
    void OnDisable() override;

private:
    double Now() const;
    bool playing_ = false;
    double endsAt_ = 0;
};

}  // namespace engine
