/*
 * Creates an object through the engine, then places it relative to the parent it was given.
 */
#include "engine/SceneBuilder.h"

#include "engine/Engine.h"

namespace engine {

GameObject* SceneBuilder::Object(std::string name, GameObject* parent, Vec3 localPosition) {
    GameObject* go = engine.CreateObject(std::move(name), parent);
    go->transform.localPosition = localPosition;
    return go;
}

}  // namespace engine
