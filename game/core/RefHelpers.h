#pragma once
// Small reads and writes through scene references that may be unset or gone.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

// Shows or hides the object, if it is there.
inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The object's image shows `sprite`, if it has an image.
inline void SetImageSprite(engine::GameObject& go, const engine::Sprite& sprite) {
    if (auto* image = go.GetComponent<engine::Image>()) image->sprite = sprite;
}

// The list's object at `i`, or null past either end or when it is gone.
inline engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, int i) {
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)].Get() : nullptr;
}

}  // namespace game
