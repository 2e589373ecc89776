#pragma once
#include <deque>
#include <functional>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MethodTable.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// Scene data that binds UI pointer events by name to operations: each event the object
// gets runs its bound calls once. Event names: "PointerDown", "PointerUp", "PointerClick",
// "BeginDrag", "Drag", "EndDrag"; any other name is a logged error and binds nothing.
//   obj->AddComponent<engine::EventTrigger>().Bind("Drag", controller, "MsgColoring");
// Like any pointer handler it takes the events of its kinds from its parents' handlers.
class EventTrigger final : public Behaviour,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    enum class Type { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

    // False (and a logged error) for an unknown event name.
    bool Bind(std::string_view event, Behaviour& target, std::string_view method, MethodArg arg = {});
    size_t Count(Type type) const;

    void OnPointerDown(const PointerEventData&) override { Run(Type::PointerDown); }
    void OnPointerUp(const PointerEventData&) override { Run(Type::PointerUp); }
    void OnPointerClick(const PointerEventData&) override { Run(Type::PointerClick); }
    void OnBeginDrag(const PointerEventData&) override { Run(Type::BeginDrag); }
    void OnDrag(const PointerEventData&) override { Run(Type::Drag); }
    void OnEndDrag(const PointerEventData&) override { Run(Type::EndDrag); }

private:
    struct Entry {
        Type type;
        std::function<void()> call;
    };
    void Run(Type type);
    std::deque<Entry> entries_;  // a call that binds more leaves the running one in place
};

}  // namespace engine
