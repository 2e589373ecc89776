#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class TweenSystem;

enum class LoopType : uint8_t { Restart, Yoyo };

// A handle to one tween: a slot index plus a generation, so it stays valid however the
// store grows, and turns into a harmless no-op once its tween has ended or been killed.
// Every setter returns the handle for chaining:
//   Tweens::Scale(go, 1, 0.5f).SetEase(Ease::OutBack).SetDelay(1.5f).OnComplete([] {...});
class Tween {
public:
    Tween() = default;  // an empty handle

    Tween SetEase(Ease ease) const;                   // Unset = the front's default
    Tween SetDelay(float seconds) const;              // start values are read after it
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;  // -1 = endless
    Tween OnComplete(std::function<void()> done) const;  // after the last loop
    Tween SetUnscaledTime(bool unscaled = true) const;   // ignore the time scale
    Tween SetSpeedBased(bool speedBased = true) const;   // duration given is units per second
    Tween SetSnapping(bool snapping = true) const;       // whole units only

    void Pause() const;
    void Play() const;                       // resume after Pause
    void Kill(bool complete = false) const;  // complete: jump to the end and call back
    void Complete() const { Kill(true); }

    bool IsActive() const;   // not yet ended or killed
    bool IsPlaying() const;  // active and not paused
    explicit operator bool() const { return IsActive(); }

private:
    friend class TweenSystem;
    Tween(TweenSystem* system, uint32_t index, uint32_t generation)
        : system_(system), index_(index), generation_(generation) {}

    TweenSystem* system_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
