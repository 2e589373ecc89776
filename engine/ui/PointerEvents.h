#pragma once
#include "engine/Math.h"

namespace engine {

class GameObject;

// What a UI pointer handler is told. Positions are screen pixels (origin lower-left).
// The objects are valid for the duration of the call only.
struct PointerEventData {
    Vec2 position;       // where the pointer is now
    Vec2 delta;          // movement since the previous delivered pointer event
    Vec2 pressPosition;  // where the press began
    GameObject* pointerPress = nullptr;          // the object that took the press
    GameObject* pointerCurrentRaycast = nullptr; // the raycast target under the pointer now
    GameObject* pointerDrag = nullptr;           // the object receiving drag events
    bool dragging = false;
};

// UI pointer handlers. A behaviour implements the ones it wants beside engine::Behaviour:
//   class DragItems final : public engine::Behaviour, public engine::IDragHandler { ... };
// Each event goes to the nearest live handler of its kind on the pressed object or its
// parents. Drag: one OnDrag per delivered pointer move while pressed; OnBeginDrag comes
// right before the first one, OnEndDrag on release.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
// A press and a release over the same handler.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
