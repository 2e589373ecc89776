#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// The ease curves both tween fronts share. Unset stands for "the front's default" (OutQuad
// for the fluent calls, OutExpo for the named-argument calls).
enum class Ease : uint8_t {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Spring,
};

// Eased progress of t in [0, 1]: exactly 0 at 0 and 1 at 1; back, elastic and spring
// overshoot in between. Unset evaluates as Linear; t outside [0, 1] is clamped.
float ApplyEase(Ease ease, float t);

// "OutQuad", "InOutBounce", "Spring" ...; for log lines and test names.
std::string_view EaseName(Ease ease);

}  // namespace engine
