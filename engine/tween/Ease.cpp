/*
 * Turns a linear progress t into an eased one with closed-form curves. ApplyEase settles both ends
 * first, so the formulas are evaluated only for 0 < t < 1; they rely on this, since the
 * exponential ones miss 0 or 1 slightly at the ends and the roots and the fractional power need t
 * in range. EaseName gives a curve's text from a table in enum order, which NamedTween::EaseByName
 * also searches.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPiF = 3.14159265358979323846f;
// Makes InBack dip to about -0.1 near t = 0.42, and OutBack overshoot 1 by as much.
constexpr float kBack = 1.70158f;
// Each half of InOutBack is scaled by 1/2; the larger constant keeps its overshoot near 0.1 all
// the same.
constexpr float kBackInOut = kBack * 1.525f;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPow(float t, int n) { return Power(t, n); }
float OutPow(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPow(float t, int n) {
    // The factor 2^(n-1) makes the halves meet at 0.5. For n = 2, t = 0.25 gives 2 * 0.0625 =
    // 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

float OutBounce(float t) {
    // Four parabolas that reach 1 where they join: at t = 1/2.75, n * t * t is 7.5625 / 7.5625 =
    // 1. Each later branch first shifts t to the middle of its arc, then adds the arc's lowest
    // value, such as 0.75 for the second.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

float Elastic(Ease e, float t) {
    // The sine periods are 3 and 4.5 in scaled time. The phase offsets 0.75 and 1.125 are a
    // quarter of these, which puts OutElastic at -1 + 1 = 0 for t = 0 and both halves of
    // InOutElastic at 0.5 for t = 0.5.
    constexpr float c4 = 2 * kPiF / 3, c5 = 2 * kPiF / 4.5f;
    switch (e) {
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * c4);
        case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * c4) + 1;
        default:
            return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c5) / 2 + 1;
    }
}

float Back(Ease e, float t) {
    switch (e) {
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        default: {
            constexpr float c = kBackInOut;
            float u = 2 * t;
            return t < 0.5f ? u * u * ((c + 1) * u - c) / 2 : ((u - 2) * (u - 2) * ((c + 1) * (u - 2) + c) + 2) / 2;
        }
    }
}

// A spring that overshoots and settles: damped by (1 - t)^2.2.
float Spring(float t) { return 1 - std::pow(1 - t, 2.2f) * std::cos(2.5f * kPiF * t); }

}  // namespace

float ApplyEase(Ease e, float t) {
    // Written as a negated test because each comparison with NaN is false.
    if (!(t > 0)) return 0;  // NaN too
    if (t >= 1) return 1;
    switch (e) {
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPiF / 2);
        case Ease::OutSine: return std::sin(t * kPiF / 2);
        case Ease::InOutSine: return -(std::cos(kPiF * t) - 1) / 2;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // Would give 2^-10, about 0.001, at t = 0 without the early return above.
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack: return Back(e, t);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: return Elastic(e, t);
        // OutBounce run backwards and upside down; InOutBounce joins a half-size copy of each at
        // 0.5.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        // Crosses 1 at t = 0.2 and 0.6; at t = 0.4 the cosine is -1 and the result is 1 + 0.6^2.2,
        // about 1.32.
        case Ease::Spring: return Spring(t);
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

std::string_view EaseName(Ease e) {
    // Indexed by the enum's value, so a new curve needs its name at the same position: OutQuad is
    // 6 and so is its entry.
    static constexpr std::string_view names[] = {
        "Unset",     "Linear",     "InSine",       "OutSine",   "InOutSine",  "InQuad",      "OutQuad",
        "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",    "InOutQuart",
        "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",    "OutExpo",    "InOutExpo",   "InCirc",
        "OutCirc",   "InOutCirc",  "InBack",       "OutBack",   "InOutBack",  "InElastic",   "OutElastic",
        "InOutElastic", "InBounce", "OutBounce",   "InOutBounce", "Spring",
    };
    auto i = size_t(e);
    return i < std::size(names) ? names[i] : "Unknown";
}

}  // namespace engine
