#pragma once
#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace engine {

// Named states with keyframe tracks and events; the full form is built by the scene data.
class Animator : public Behaviour {
public:
    void Play(std::string_view state);
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void Rebind();
    float speed = 1;
    const std::string& currentState() const { return current_; }

private:
    std::string current_;
};

}  // namespace engine
