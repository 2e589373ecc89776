/*
 * Reduces playback to end times held against the audio clock. Every request goes through Record
 * first, refused ones included, and its result tells Play and PlayOneShot whether to go on. The
 * main clip and the one-shots are tracked apart, and Pause affects only the main clip.
 */
#include "engine/anim/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/AnimatorSystem.h"

namespace engine {

double AudioSource::Now() const {
    Engine& e = engine();
    return e.animators().audioListener.AudioTime(e.clocks().unscaledTime);
}

bool AudioSource::Record(PlayRequest::Kind kind, const std::string& clipName, float vol) {
    Clocks& c = engine().clocks();
    const bool live = isActiveAndEnabled();
    requests.push_back({kind, clipName, vol, c.unscaledTime, c.frameCount, live});
    if (!live && (kind == PlayRequest::Kind::Play || kind == PlayRequest::Kind::PlayOneShot))
        Log::Warning("Can't play a disabled audio source ({})", DescribeOwner(*this));
    return live;
}

void AudioSource::Play() {
    if (!Record(PlayRequest::Kind::Play, clip.name, volume)) return;
    if (clip.name.empty()) {
        Log::Warning("{} has no clip to play", DescribeOwner(*this));
        return;
    }
    playing_ = true;
    paused_ = false;
    endsAt_ = Now() + std::max(0.0f, clip.length);
}

void AudioSource::PlayOneShot(const AudioClip& c, float volumeScale) {
    if (!Record(PlayRequest::Kind::PlayOneShot, c.name, volume * volumeScale)) return;
    // One end time serves all one-shots, so a short clip must not cut a longer one: with the end
    // at 8, a clip that ends at 5 leaves it at 8.
    oneShotsEnd_ = std::max(oneShotsEnd_, Now() + std::max(0.0f, c.length));
}

void AudioSource::Stop() {
    Record(PlayRequest::Kind::Stop, clip.name, volume);
    playing_ = paused_ = false;
    oneShotsEnd_ = -1;
}

void AudioSource::Pause() {
    Record(PlayRequest::Kind::Pause, clip.name, volume);
    if (!playing_ || paused_) return;
    paused_ = true;
    // Paused at 3 with the end at 10, it keeps 7; resumed at 20, it ends at 27.
    remaining_ = endsAt_ - Now();
}

void AudioSource::UnPause() {
    Record(PlayRequest::Kind::UnPause, clip.name, volume);
    if (!paused_) return;
    paused_ = false;
    endsAt_ = Now() + remaining_;
}

bool AudioSource::isPlaying() const {
    const double now = Now();
    if (oneShotsEnd_ > now) return true;
    if (!playing_ || paused_) return false;
    // A clip within kTimeEpsilon of its end already counts as finished.
    return loop || endsAt_ > now + kTimeEpsilon;
}

float AudioSource::audibleVolume() const {
    return mute ? 0.0f : volume * engine().animators().audioListener.volume;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    playing_ = paused_ = false;
    oneShotsEnd_ = -1;
}

}  // namespace engine
