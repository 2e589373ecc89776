#pragma once

namespace engine {

class Engine;

// Delivers queued pointer input to UI objects and colliders once per step.
class EventSystem {
public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}
    void DeliverQueuedInput() {}

private:
    Engine& engine_;
};

}  // namespace engine
