#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace game {

// Buttons and panels that grow in each time they are shown.

// A close cross that appears late: at 0 when shown, grows to 0.9 three seconds later.
class CrossApper final : public engine::Behaviour {
public:
    void OnEnable() override;
    void CrossFunction();
    const engine::MethodTable& Methods() const override;
};

// The same, sooner: grows to 1 over 1 s after 1.5 s.
class CrossApperBack final : public engine::Behaviour {
public:
    void OnEnable() override;
    void CrossFunction();
    const engine::MethodTable& Methods() const override;
};

class GreenBtnActivate final : public engine::Behaviour {
public:
    void OnEnable() override;
};

class gameitemsAnim final : public engine::Behaviour {
public:
    engine::Vec3 gameObjPos{};
    void OnEnable() override;
};

// Pops from (0.2, 0.2, 1) to `endScale` at each showing.
class PanelAnimate final : public engine::Behaviour {
public:
    engine::Vec3 endScale{1, 1, 1};
    float speed = 0.3f;
    engine::Ease ease = engine::Ease::OutBack;
    void OnEnable() override;
};

}  // namespace game
