/*
 * Decides whether a control can be used, from its own flags and the canvas groups above it.
 */
#include "engine/ui/Selectable.h"

#include "engine/ComponentClass.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!enabled() || !interactable) return false;
    // Starts at the control's own object, so a group beside it counts too.
    for (const GameObject* o = gameObject(); o; o = o->parent())
        for (auto& c : o->components())
            if (IsA<CanvasGroup>(*c)) {
                auto* g = static_cast<const CanvasGroup*>(c.get());
                if (g->IsAlive() && g->enabled() && !g->interactable) return false;
            }
    return true;
}

}  // namespace engine
