#pragma once
#include "engine/Behaviour.h"

namespace engine {

struct PointerEventData;

// A UI control the event system can select: Button, Toggle, Slider, InputField.
// interactable is separate from enabled; a press goes to the nearest selectable that is
// both, and a canvas group above it can make it non-interactable too.
class Selectable : public Behaviour {
public:
    bool interactable = true;

    // enabled, interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;

    // The event system's calls: a press and release over this control, and selection changes.
    virtual void OnClicked(const PointerEventData& /*e*/) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace engine
