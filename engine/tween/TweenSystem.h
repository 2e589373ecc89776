#pragma once

namespace engine {

class Engine;

class TweenSystem {
public:
    explicit TweenSystem(Engine& engine) : engine_(engine) {}
    void Advance() {}

private:
    Engine& engine_;
};

}  // namespace engine
