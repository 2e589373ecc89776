#pragma once
#include <cstdint>
#include <string>

namespace engine {

// What an audio source or particle system was asked, and when (unscaled seconds, step).
struct PlayRequest {
    enum class Kind : uint8_t { Play, PlayOneShot, Stop, Pause, UnPause };
    Kind kind;
    std::string clip;
    float volume = 1;
    double time = 0;
    uint64_t frame = 0;
    bool accepted = true;  // false when the source was not live
};

}  // namespace engine
