#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "game/core/DressUp.h"

namespace game {

// The background: the new picture shows at once and replaces the old one on the second
// layer half a second later.
class Bg final : public DressUp {
public:
    engine::Ref<engine::GameObject> Bg2, Bg3;  // Bg3 may be unset
    engine::Sprite defBg;

    void ApplyDress(int num) override;
    void DellItems() override;
};

}  // namespace game
