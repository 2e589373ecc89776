#pragma once
#include <functional>
#include <string>

namespace engine {

class Engine;
class GameObject;

// The engine's prefab: a builder that makes a fresh object tree under a parent.
struct Template {
    std::string path;
    std::function<GameObject*(Engine&, GameObject* parent)> build;
    explicit operator bool() const { return bool(build); }
};

}  // namespace engine
