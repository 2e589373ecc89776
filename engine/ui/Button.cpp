/*
 * Runs the onClick listeners for a delivered click, ignoring its pointer data.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnClicked(const PointerEventData&) { onClick.Invoke(); }

}  // namespace engine
