#pragma once
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {

// interactable is separate from enabled: a disabled button takes no press at all.
class Button : public Behaviour {
public:
    Event onClick;
    bool interactable = true;
    // Scene data: a click bound by name, with its argument (an item number, say).
    void OnClick(Behaviour& target, std::string_view method, MethodArg arg = {}) {
        onClick.AddListener(BindByName(target, method, std::move(arg)));
    }
};

}  // namespace engine
