#pragma once
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

// A loose scene item: dragged by the pointer, and unless IsTriger it settles back 6 units
// right of where it started.
class DragItems : public engine::Behaviour {
public:
    engine::Vec3 screenPoint{};
    engine::Vec3 offset{};
    engine::Vec3 LocalTransform{};
    bool IsTriger = false;

    void Start() override;
    void OnEnable() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
};

// A dress item dragged onto the bride: it moves under the dressing root while dragged.
class DragScript : public engine::Behaviour {
public:
    engine::Vec3 screenPoint{};
    engine::Vec3 offset{};
    bool isMouseDown = false;
    float aspect = 0;
    std::function<void()> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    void PlayGridState(const char* state) const;
};

}  // namespace game
