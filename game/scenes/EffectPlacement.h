#pragma once
#include <string_view>

#include "engine/GameObject.h"

namespace game {

// The first live object of that name at or under `root` (null: under every root of the
// scene), depth first; a missing one is a logged error naming it, and the effect that
// wanted it is left out.
engine::GameObject* Named(engine::GameObject* root, std::string_view name);

// Adds a behaviour to the named object, when there is one.
template <class T>
T* PlaceOn(engine::GameObject* root, std::string_view name) {
    engine::GameObject* go = Named(root, name);
    return go ? &go->AddComponent<T>() : nullptr;
}

}  // namespace game
