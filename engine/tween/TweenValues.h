#pragma once
#include "engine/tween/TweenSlot.h"

namespace engine {

// Reading and writing a tween's property as four floats, and the value its shape gives at
// eased progress p. Internal to the tween core.
void ReadTweenValue(const TweenSlot& s, Object* target, float out[4]);
void WriteTweenValue(const TweenSlot& s, Object* target, const float value[4]);
void TweenValueAt(const TweenSlot& s, float p, float out[4]);
// Units covered from start to end: what a speed-based tween divides by its speed.
float TweenDistance(const TweenSlot& s);
// The components a property has (x y z, or r g b a, or one).
uint8_t FullAxes(TweenProperty p);

}  // namespace engine
