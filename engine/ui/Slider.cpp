/*
 * Keeps a number within a range and shows it as a fill. Pointer input becomes a fraction of the
 * rect, then a value, and joins code input in SetValue, which constrains, stores, redraws and then
 * notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

// The two ends may be given in reverse; NaN and infinity become the lower end.
float Slider::Constrain(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    v = Constrain(v);
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero. A reversed range still works: from 10 to 0, a value of 7.5 gives
    // 0.25.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, std::clamp(t, 0.0f, 1.0f))); }

void Slider::UpdateVisuals() {
    if (Image* f = fill.Get()) f->SetFillAmount(normalizedValue());
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!IsInteractable()) return;
    const Vec3 local = gameObject()->InverseTransformPoint({screen.x, screen.y, 0});
    const Vec2 size = gameObject()->transform.sizeDelta;
    // Local coordinates start at the rect's centre, hence the 0.5: at -50 on a 200 wide slider the
    // result is 0.25.
    auto along = [](float p, float extent) { return extent > 0 ? p / extent + 0.5f : 0.0f; };
    float t = 0;
    switch (direction) {
        case SliderDirection::LeftToRight: t = along(local.x, size.x); break;
        case SliderDirection::RightToLeft: t = 1 - along(local.x, size.x); break;
        case SliderDirection::BottomToTop: t = along(local.y, size.y); break;
        case SliderDirection::TopToBottom: t = 1 - along(local.y, size.y); break;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) { SetFromPointer(e.position); }
void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e.position); }
// Constrains again, as the range may have changed since, and redraws without notifying.
void Slider::OnEnable() { SetValueWithoutNotify(value_); }

}  // namespace engine
