#pragma once
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// A line of text the player types into. Pressing it selects it for editing; typed text
// (EventSystem::QueueTextInput) goes to the selected field; deselecting it, or
// DeactivateInputField, ends the edit. characterLimit 0 means no limit; counted in
// characters (UTF-8 code points). Typed '\b' removes the last character.
//   field->onEndEdit.AddListener([](const std::string& name) { ... });
class InputField : public Selectable {
public:
    int characterLimit = 0;
    // One line: typing drops control characters and broken UTF-8, and a newline ends the edit.
    bool singleLine = true;
    EventOf<const std::string&> onValueChanged;
    EventOf<const std::string&> onEndEdit;
    Ref<Text> textComponent;   // shows the text
    Ref<Text> placeholder;     // shown while the text is empty

    const std::string& text() const { return text_; }
    void SetText(std::string_view t);           // trimmed to the limit; notifies on change
    void SetTextWithoutNotify(std::string_view t);
    void Append(std::string_view typed);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnClicked(const PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnEnable() override;

private:
    void Assign(std::string_view t, bool notify);
    void UpdateVisuals();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
