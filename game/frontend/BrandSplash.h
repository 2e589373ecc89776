#pragma once
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

// The maker's brand splash: background slides in, the girl and the three letters pop one
// after another, then the caption shows.
class NewLoadingTumblewickScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Background;
    engine::Ref<engine::GameObject> Girl;
    std::array<engine::Ref<engine::GameObject>, 3> Letters;
    engine::Ref<engine::GameObject> BrandCaption;

    void Start() override;

private:
    void PopLetter(size_t index);
    void ShowCaption();
};

}  // namespace game
