#pragma once

namespace engine {

class Engine;

class AnimatorSystem {
public:
    explicit AnimatorSystem(Engine& engine) : engine_(engine) {}
    void Advance() {}

private:
    Engine& engine_;
};

}  // namespace engine
