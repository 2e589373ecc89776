#pragma once

namespace engine {

class Engine;

class Physics2D {
public:
    explicit Physics2D(Engine& engine) : engine_(engine) {}
    void Step() {}

private:
    Engine& engine_;
};

}  // namespace engine
