#pragma once
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off control: a press and release flips it; a group keeps one of its toggles on.
// graphic (the check mark) is shown while on. onValueChanged runs on every change.
class Toggle : public Selectable {
public:
    EventOf<bool> onValueChanged;
    Ref<GameObject> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* g);

    void OnClicked(const PointerEventData& e) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
