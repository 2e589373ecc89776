/*
 * Edits a field's text and keeps its focus in step with the event system's selection. Append
 * builds the whole next value from typed bytes and hands it to SetText; Assign then trims, stores,
 * shows and announces it. Activating selects the object and deactivating clears the selection,
 * while OnSelect and OnDeselect carry selection changes back into the focus flag.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first `limit` code points of a UTF-8 text.
std::string_view TrimToCodePoints(std::string_view t, int limit) {
    // A limit of zero or less means no limit.
    if (limit <= 0) return t;
    int count = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (IsContinuation(t[i])) continue;
        // Cuts only where a new code point starts: limit 2 on "aéb" stops at byte 3 and keeps both
        // bytes of "é".
        if (count == limit) return t.substr(0, i);
        ++count;
    }
    return t;
}

// The length of the valid UTF-8 sequence starting at t[i], 0 when it is not one.
size_t ValidSequenceLength(std::string_view t, size_t i) {
    auto b = static_cast<unsigned char>(t[i]);
    size_t n = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > t.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if (!IsContinuation(t[i + k])) return 0;
    // A single byte at the end of the text has no successor, so the index falls back to i rather
    // than reading past the end.
    auto b1 = static_cast<unsigned char>(t[i + 1 < t.size() ? i + 1 : i]);
    if ((b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 > 0x9F) || (b == 0xF0 && b1 < 0x90) || (b == 0xF4 && b1 > 0x8F))
        return 0;  // overlong, surrogate or beyond U+10FFFF
    return n;
}

// Continuation bytes go first, then the lead byte, so a backspace after "é" removes both of its
// bytes.
void DropLastCodePoint(std::string& t) {
    while (!t.empty() && IsContinuation(t.back())) t.pop_back();
    if (!t.empty()) t.pop_back();
}
}  // namespace

void InputField::SetText(std::string_view t) { Assign(t, true); }
void InputField::SetTextWithoutNotify(std::string_view t) { Assign(t, false); }

void InputField::Assign(std::string_view t, bool notify) {
    t = TrimToCodePoints(t, characterLimit);
    // Compared after trimming, so typing past the limit neither redraws nor notifies.
    if (t == text_) return;
    text_.assign(t);
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Append(std::string_view typed) {
    std::string next = text_;
    bool ended = false;
    for (size_t i = 0; i < typed.size();) {
        char c = typed[i];
        if (c == '\b') {
            DropLastCodePoint(next);
            ++i;
            continue;
        }
        if (!singleLine) {
            next.push_back(c);
            ++i;
            continue;
        }
        // One line of text: a newline ends the edit; control bytes and broken UTF-8 never enter it.
        if (c == '\n' || c == '\r') {
            // Whatever follows the newline is dropped: "ab\ncd" adds only "ab".
            ended = true;
            break;
        }
        size_t n = ValidSequenceLength(typed, i);
        auto b = static_cast<unsigned char>(c);
        if (n == 0 || (n == 1 && (b < 0x20 || b == 0x7F))) {
            // Skips one byte, not a whole sequence, so a valid character right after a broken one
            // is still found.
            ++i;
            continue;
        }
        next.append(typed.substr(i, n));
        i += n;
    }
    SetText(next);
    // Comes after SetText so that onEndEdit receives the text just typed.
    if (ended) DeactivateInputField();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    auto& events = engine().events();
    if (events.currentSelectedGameObject() != gameObject()) events.SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection is, because OnDeselect leads back here; the check above then
    // returns and onEndEdit runs once.
    focused_ = false;
    auto& events = engine().events();
    if (events.currentSelectedGameObject() == gameObject()) events.SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnClicked(const PointerEventData&) { ActivateInputField(); }
// A field that is selected while not interactable does not gain focus.
void InputField::OnSelect() { focused_ = IsInteractable(); }
void InputField::OnDeselect() { DeactivateInputField(); }
void InputField::OnEnable() { UpdateVisuals(); }

void InputField::UpdateVisuals() {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Text* p = placeholder.Get()) p->gameObject()->SetActive(text_.empty());
}

}  // namespace engine
