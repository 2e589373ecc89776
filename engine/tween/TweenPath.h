#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A path of nodes placed in a scene, found by its own name ("Diamond_Path"). Scene builders
// add it: auto& p = go->AddComponent<TweenPath>(); p.pathName = "star_path1"; p.nodes = {...};
class TweenPath final : public Component {
public:
    std::string pathName;
    std::vector<Vec3> nodes;  // in order, world positions unless a tween says "islocal"

    // In the current engine, inactive objects included; null (and a logged error) if none.
    static TweenPath* Find(std::string_view name);
    // The nodes of the named path; empty (after the logged error) when there is none.
    static std::vector<Vec3> Nodes(std::string_view name);
};

}  // namespace engine
