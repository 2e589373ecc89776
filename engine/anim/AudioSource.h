#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/anim/PlayRequest.h"

namespace engine {

struct AudioClip {
    std::string name;
    float length = 1;  // seconds
};

// Plays nothing aloud: it keeps a playing state that lasts the clip's length (for ever
// when looping), in audio time, which runs with unscaled time and stops while the
// listener is paused; and it records every request.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClip c) : clip(std::move(c)) {}

    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;  // keeps playing, silently
    bool playOnAwake = false;

    // Starts the clip from its beginning.
    void Play();
    // Plays a clip over whatever plays; counts as playing until it ends.
    void PlayOneShot(const AudioClip& c, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // What a listener would hear: volume after mute and the listener's volume.
    float audibleVolume() const;

    std::vector<PlayRequest> requests;

    void OnEnable() override;
    void OnDisable() override;

private:
    double Now() const;
    bool Record(PlayRequest::Kind kind, const std::string& clipName, float vol);

    bool playing_ = false;
    bool paused_ = false;
    double endsAt_ = 0;      // audio time; unused while looping
    double remaining_ = 0;   // while paused
    double oneShotsEnd_ = -1;
};

}  // namespace engine
