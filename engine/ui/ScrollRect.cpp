#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace engine {

// Content and viewport share a centre; d = content size - viewport size per axis. With
// d > 0 the content's x runs from d/2 (left edge shown) to -d/2, and its y from -d/2 (top
// edge shown) to d/2. Content that fits sits at its left/top edge.
Vec2 ScrollRect::Overflow() const {
    GameObject* c = content.Get();
    if (!c) return {0, 0};
    const Vec2 cs = c->transform.sizeDelta, vs = gameObject()->transform.sizeDelta;
    return {cs.x - vs.x, cs.y - vs.y};
}

Vec2 ScrollRect::normalizedPosition() const {
    GameObject* c = content.Get();
    const Vec2 d = Overflow();
    if (!c) return {0, 1};
    const Vec2 p = c->anchoredPosition();
    const float x = d.x > 0 ? std::clamp((d.x * 0.5f - p.x) / d.x, 0.0f, 1.0f) : 0.0f;
    const float y = d.y > 0 ? std::clamp((d.y * 0.5f - p.y) / d.y, 0.0f, 1.0f) : 1.0f;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    const Vec2 d = Overflow();
    Place({d.x * 0.5f - std::clamp(n.x, 0.0f, 1.0f) * d.x, d.y * 0.5f - std::clamp(n.y, 0.0f, 1.0f) * d.y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }

void ScrollRect::Place(Vec2 p) {
    GameObject* c = content.Get();
    if (!c) return;
    const Vec2 d = Overflow();
    auto clampAxis = [](float v, float dd, float fitted) {
        return dd > 0 ? std::clamp(v, -dd * 0.5f, dd * 0.5f) : fitted;
    };
    const Vec2 was = c->anchoredPosition();
    Vec2 next{horizontal ? clampAxis(p.x, d.x, d.x * 0.5f) : was.x, vertical ? clampAxis(p.y, d.y, -d.y * 0.5f) : was.y};
    if (next == was) return;
    c->SetAnchoredPosition(next);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData&) { dragging_ = true; }

void ScrollRect::OnDrag(const PointerEventData& e) {
    GameObject* c = content.Get();
    if (!c) return;
    // Screen pixels to the content's local units.
    const Vec3 s = gameObject()->lossyScale();
    const Vec2 local{s.x != 0 ? e.delta.x / s.x : 0, s.y != 0 ? e.delta.y / s.y : 0};
    Place(c->anchoredPosition() + local);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

}  // namespace engine
