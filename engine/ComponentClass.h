#pragma once
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {

// Whether a component is a T (a class or an interface beside it), for lookups that walk many
// components on a hot path (a tap asks it of every component on the pressed object and its
// parents several times). A cast compares class names as text on every miss; the answer is
// the same for every component of one class, so it is worked out once per class and thread.
template <class T>
bool IsA(const Component& c) {
    thread_local std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* type = &typeid(c);
    for (const auto& [t, is] : known)
        if (t == type) return is;
    const bool is = dynamic_cast<const T*>(&c) != nullptr;
    known.emplace_back(type, is);
    return is;
}

}  // namespace engine
