#pragma once
#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A click list run in order when a press and release land on it (or its children) through
// the event system. interactable is separate from enabled: a disabled button takes no press
// at all. Calling onClick.Invoke() from code works on a disabled button and leaves the
// selection alone.
//   auto* b = obj->GetComponent<engine::Button>();
//   b->OnClick(controller, "ItemClick", 3);      // scene data: by name with an argument
//   b->onClick.AddListener([&] { ... });         // from code
class Button : public Selectable {
public:
    Event onClick;
    // Scene data: a click bound by name, with its argument (an item number, say).
    void OnClick(Behaviour& target, std::string_view method, MethodArg arg = {}) {
        onClick.AddListener(BindByName(target, method, std::move(arg)));
    }

    void OnClicked(const PointerEventData& e) override;
};

}  // namespace engine
