/*
 * Answers for a component through its owning object, which must be set first, and makes its class
 * name readable.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/GameObject.h"

namespace engine {

const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
Engine& Component::engine() const { return gameObject_->engine(); }

std::string Component::TypeName() const {
    // Taken from the object itself, so a derived class gives its own name.
    const char* raw = typeid(*this).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string type = status == 0 && readable ? readable : raw;
    std::free(readable);
    return type;
}

}  // namespace engine
