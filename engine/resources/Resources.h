#pragma once

namespace engine {

class Engine;

class Resources {
public:
    explicit Resources(Engine& engine) : engine_(engine) {}

private:
    Engine& engine_;
};

}  // namespace engine
