#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class Engine;

// What a scene's builder writes with: objects placed under parents. UI helpers live in
// engine/ui/SceneBuilderUi.cpp.
class SceneBuilder {
public:
    explicit SceneBuilder(Engine& engine) : engine(engine) {}
    Engine& engine;

    GameObject* Object(std::string name, GameObject* parent = nullptr, Vec3 localPosition = {});
};

}  // namespace engine
