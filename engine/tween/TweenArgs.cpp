/*
 * Finds a named tween argument by scanning the list in the order it was added, so the first of two
 * equal names wins.
 */
#include "engine/tween/TweenArgs.h"

#include <algorithm>
#include <cctype>

#include "engine/GameObject.h"

namespace engine {

TweenValue::TweenValue(GameObject* go) : v_(Ref<GameObject>(go)) {}

const TweenValue* TweenArgs::Find(std::string_view name) const {
    auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // The casts are needed because tolower is undefined for a negative char.
                   return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
               });
    };
    for (auto& a : args_)
        if (same(a.name, name)) return &a.value;
    return nullptr;
}

}  // namespace engine
