#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

struct AudioClip {
    std::string name;
    float length = 1;
};

// Plays nothing aloud: it keeps a playing state with a duration and records what it was asked.
class AudioSource : public Behaviour {
public:
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    void Play();
    void PlayOneShot(const AudioClip& c);
    void Stop();
    bool isPlaying() const;
};

}  // namespace engine
