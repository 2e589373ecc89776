#pragma once
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// Scrolls its content (a child, usually holding a grid) inside its own rect by dragging.
// No inertia or elasticity: the content follows the pointer and stops at its edges.
// Normalized position: x 0 = left edge shown, 1 = right; y 1 = top shown, 0 = bottom.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<GameObject> content;
    bool horizontal = false;
    bool vertical = true;
    EventOf<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    bool dragging() const { return dragging_; }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

private:
    Vec2 Overflow() const;  // how far the content can travel on each axis (0 when it fits)
    void Place(Vec2 anchored);
    bool dragging_ = false;
};

}  // namespace engine
