#include "game/scenes/SceneLabels.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace game {

engine::GameObject* Label(engine::SceneBuilder& s, engine::GameObject* on, std::string text, int fontSize,
                          engine::Vec2 offset) {
    const engine::Vec2 size = on->transform.sizeDelta;
    // Small boxes take small words: the text never grows past most of the box's height.
    const int fitted = std::max(16, std::min(fontSize, int(size.y * 0.6f)));
    engine::GameObject* label = s.Text(on, "Label", offset, {std::max(10.0f, size.x - std::min(16.0f, size.x * 0.08f)), size.y}, std::move(text), fitted);
    label->GetComponent<engine::Text>()->color = {0.1f, 0.1f, 0.12f, 1};
    return label;
}

}  // namespace game
