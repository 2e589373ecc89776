#include "game/frontend/ChildShuffle.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace game {

void ShafilContentRandomze::OnEnable() {
    engine::GameObject* self = gameObject();
    const int count = int(self->childCount());
    for (int k = 2; k < count; ++k) {
        // Integer ranges leave out their top: 2..count-1.
        const int to = engine::Engine::Current().random().Range(2, count);
        self->GetChild(k)->SetSiblingIndex(to);
    }
}

}  // namespace game
