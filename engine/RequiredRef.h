#pragma once
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {

// One scene-set reference a behaviour cannot work without, by its field name: what the
// scene wiring check reads. A list counts as set when it holds something and every entry
// is alive.
struct RequiredRef {
    std::string_view name;
    bool set = false;

    template <class T>
    RequiredRef(std::string_view field, const Ref<T>& ref) : name(field), set(bool(ref)) {}

    template <class T>
    RequiredRef(std::string_view field, const std::vector<Ref<T>>& list) : name(field), set(!list.empty()) {
        for (const Ref<T>& ref : list) set = set && bool(ref);
    }

    RequiredRef(std::string_view field, bool isSet) : name(field), set(isSet) {}
};

using RequiredRefList = std::vector<RequiredRef>;

}  // namespace engine
