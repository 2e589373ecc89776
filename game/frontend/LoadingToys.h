#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace game {

// The loader's rising emojis: every 0.1 s a new 3 s rise of Emoji1 begins (they overlap,
// the newest writes last); each rise that lands sends Emoji2 up after it.
class collageGirlloadingAnim final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Emoji1;
    engine::Ref<engine::GameObject> Emoji2;

    void Start() override;
    engine::RequiredRefList RequiredRefs() const override { return {{"Emoji1", Emoji1}, {"Emoji2", Emoji2}}; }

private:
    engine::Routine Rise();
    void RiseEmoji1();
};

// A spinner: turns `multiple` degrees a second toward smaller angles, without bound.
class Z final : public engine::Behaviour {
public:
    float speed = 0;
    float multiple = 200;
    void Update() override;
};

// Flickers its image on and off at random.
class Blink2 final : public engine::Behaviour {
public:
    float time = 0;
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine Flicker();
};

}  // namespace game
