#pragma once
#include <string>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Engine;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    const std::string& name() const;
    const std::string& tag() const;
    Engine& engine() const;
    // The class's readable name ("engine::Button"), for logs and the driver's tree.
    std::string TypeName() const;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;  // the owner outlives its components
};

}  // namespace engine
