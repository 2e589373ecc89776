/*
 * Lets a lock act on its parent in the scene tree, where the item button sits: finding the button,
 * opening its input or pressing it.
 */
#include "game/core/LockedItemClick.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace game {

engine::Button* ParentButton(const engine::GameObject& lock) {
    engine::GameObject* parent = lock.parent();
    return parent ? parent->GetComponent<engine::Button>() : nullptr;
}

void OpenParentInput(const engine::GameObject& lock) {
    engine::GameObject* parent = lock.parent();
    if (!parent) return;
    // The first component found wins: a parent with both a 2D collider and a button gets only the
    // collider enabled.
    if (auto* box2d = parent->GetComponent<engine::BoxCollider2D>()) return box2d->SetEnabled(true);
    if (auto* box = parent->GetComponent<engine::BoxCollider>()) return box->SetEnabled(true);
    if (auto* button = parent->GetComponent<engine::Button>()) button->SetEnabled(true);
}

void ClickAsPlayer(engine::Button& item) {
    engine::Engine::Current().events().SetSelectedGameObject(item.gameObject());
    item.onClick.Invoke();
}

}  // namespace game
