#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!enabled() || !interactable) return false;
    for (const GameObject* o = gameObject(); o; o = o->parent())
        for (auto& c : o->components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->IsAlive() && g->enabled() && !g->interactable)
                return false;
    return true;
}

}  // namespace engine
