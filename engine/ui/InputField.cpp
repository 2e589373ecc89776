#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first `limit` code points of a UTF-8 text.
std::string_view TrimToCodePoints(std::string_view t, int limit) {
    if (limit <= 0) return t;
    int count = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (IsContinuation(t[i])) continue;
        if (count == limit) return t.substr(0, i);
        ++count;
    }
    return t;
}
}  // namespace

void InputField::SetText(std::string_view t) { Assign(t, true); }
void InputField::SetTextWithoutNotify(std::string_view t) { Assign(t, false); }

void InputField::Assign(std::string_view t, bool notify) {
    t = TrimToCodePoints(t, characterLimit);
    if (t == text_) return;
    text_.assign(t);
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Append(std::string_view typed) {
    std::string next = text_;
    for (char c : typed) {
        if (c != '\b') {
            next.push_back(c);
            continue;
        }
        while (!next.empty() && IsContinuation(next.back())) next.pop_back();
        if (!next.empty()) next.pop_back();
    }
    SetText(next);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    auto& events = engine().events();
    if (events.currentSelectedGameObject() != gameObject()) events.SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    auto& events = engine().events();
    if (events.currentSelectedGameObject() == gameObject()) events.SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnClicked(const PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect() { focused_ = IsInteractable(); }
void InputField::OnDeselect() { DeactivateInputField(); }
void InputField::OnEnable() { UpdateVisuals(); }

void InputField::UpdateVisuals() {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Text* p = placeholder.Get()) p->gameObject()->SetActive(text_.empty());
}

}  // namespace engine
