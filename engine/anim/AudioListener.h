#pragma once

namespace engine {

// The engine's one listener: a global volume and a pause for every audio source.
struct AudioListenerState {
    float volume = 1;
    bool paused = false;
    double pausedTotal = 0;
    double pausedSince = 0;

    // Seconds of audio played so far: unscaled time less the time spent paused.
    double AudioTime(double unscaledTime) const {
        return unscaledTime - pausedTotal - (paused ? unscaledTime - pausedSince : 0);
    }
    void SetPaused(bool on, double unscaledTime);
};

// Static front on the current engine's listener, as game code asks for it.
struct AudioListener {
    static float volume();
    static void SetVolume(float v);  // clamped to 0..1
    static bool pause();
    static void SetPause(bool on);
};

}  // namespace engine
