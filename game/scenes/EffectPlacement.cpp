/*
 * Finds scene objects by exact name so that effects can be attached to them. Named starts from the
 * given root or from each scene root in turn, and Search checks a parent before its children and
 * stops at the first match.
 */
#include "game/scenes/EffectPlacement.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

namespace {
engine::GameObject* Search(engine::GameObject* at, std::string_view name) {
    // A dead object ends the search of its whole branch, children included.
    if (!at->IsAlive()) return nullptr;
    if (at->name == name) return at;
    for (int i = 0; i < at->childCount(); ++i)
        if (engine::GameObject* found = Search(at->GetChild(i), name)) return found;
    return nullptr;
}

engine::GameObject* SearchRoots(std::string_view name) {
    for (engine::GameObject* root : engine::Engine::Current().roots())
        if (engine::GameObject* found = Search(root, name)) return found;
    return nullptr;
}
}  // namespace

engine::GameObject* Named(engine::GameObject* root, std::string_view name) {
    engine::GameObject* found = root ? Search(root, name) : SearchRoots(name);
    if (!found) engine::Log::Error("Scene effects: no object '{}' to place an effect on", name);
    return found;
}

}  // namespace game
