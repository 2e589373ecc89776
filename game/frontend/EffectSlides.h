#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace game {

// Panels and strips that slide in when shown.
class GridMove final : public engine::Behaviour {
public:
    void OnEnable() override;
};

class PanelOnAchiv final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Content;

    void OnEnable() override;
    engine::RequiredRefList RequiredRefs() const override { return {{"Content", Content}}; }
};

// Slides its first child to `Pos` 0.5 s after each showing.
class ScrollerMove final : public engine::Behaviour {
public:
    engine::Vec3 Pos{};

    void OnEnable() override;
    void ShowAnim();
    const engine::MethodTable& Methods() const override;
};

// Jumps up to (0, 800) at each showing and slides down to `Pos` 0.5 s later. A showing
// ends the slide still under way and the pending one, so the two never fight.
class ScrollerMoveVerticel final : public engine::Behaviour {
public:
    engine::Vec3 Pos{};

    void OnEnable() override;
    void ShowAnim();
    const engine::MethodTable& Methods() const override;
};

// Scrolls the icon strip up to 970 at 60 a second, then takes its holder away.
class IconsObj final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _Icons;

    void Start() override;
    engine::RequiredRefList RequiredRefs() const override { return {{"_Icons", _Icons}}; }
};

}  // namespace game
