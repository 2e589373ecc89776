#pragma once
#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"

namespace game {

// Looping pulses on arrows and buttons, started once when their object starts. Each is a
// named-argument tween looping ping-pong (0.5 s each way) for as long as the object lives;
// removing the behaviour ends its tween where it stands.
class LoopingPulse : public engine::Behaviour {
public:
    void OnDestroy() override { pulse_.Kill(); }
    engine::Tween pulse() const { return pulse_; }

protected:
    engine::Tween pulse_;
};

// Bobs down 0.2 world units.
class DownArrowEffect final : public LoopingPulse {
public:
    void Start() override;
};

// Nudges right 0.2 world units.
class LeftArrowEffect final : public LoopingPulse {
public:
    void Start() override;
};

// Drifts 0.01 world units up and right of its local place.
class moveobj final : public LoopingPulse {
public:
    void Start() override;
};

// Swells to 1.1.
class ScaleBtnEffect final : public LoopingPulse {
public:
    void Start() override;
};

// Swells 0.1 above its own scale.
class ScaleObject final : public LoopingPulse {
public:
    void Start() override;
};

// Tips +5 degrees, then swings to -5 and back at 45 degrees a second.
class ButtonEffect final : public LoopingPulse {
public:
    void Start() override;
};

}  // namespace game
