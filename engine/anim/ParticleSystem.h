#pragma once
#include "engine/Behaviour.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    float duration = 1;
    bool loop = false;
    void Play();
    void Stop();
    bool isPlaying() const;
};

}  // namespace engine
