/*
 * Resolves a path name by comparing it with the TweenPath components of the current engine in
 * turn, the first match winning.
 */
#include "engine/tween/TweenPath.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

TweenPath* TweenPath::Find(std::string_view name) {
    if (Engine* e = Engine::TryCurrent())
        for (auto* path : e->FindObjectsOfType<TweenPath>(true))
            if (path->pathName == name) return path;
    Log::Error("Tween path \"{}\" was not found", name);
    return nullptr;
}

std::vector<Vec3> TweenPath::Nodes(std::string_view name) {
    auto* path = Find(name);
    // Returns a copy, so later edits to the component do not reach the caller.
    return path ? path->nodes : std::vector<Vec3>{};
}

}  // namespace engine
