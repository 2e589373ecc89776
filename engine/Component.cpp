#include "engine/Component.h"

#include "engine/GameObject.h"

namespace engine {

const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
Engine& Component::engine() const { return gameObject_->engine(); }

}  // namespace engine
