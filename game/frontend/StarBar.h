#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Template.h"

namespace game {

// A star on the screen that, pressed, flies a copy of itself into the star bar and lights
// the bar's next star; the sixth lit star ends the bar. The bonus star carries one too,
// pressed through flyingstar_press, and brings a new bonus star later.
class star_gotopos final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> posx;  // where the pressed star flies
    engine::Ref<engine::GameObject> pos;   // where the flying copy starts
    std::vector<engine::Ref<engine::GameObject>> stars;  // the bar's six star images
    std::vector<engine::Ref<engine::GameObject>> star;   // the pressable stars, by tag each frame
    engine::Template flyingStar;  // the flying copy
    bool chk = false;
    engine::Ref<engine::GameObject> tempObject;
    // Declared by the scene, read by nothing.
    engine::Ref<engine::GameObject> ItemParent, gift_box, col;

    // The index of the last lit star: kept across scenes within a run.
    static inline int counter = -1;

    void Start() override;
    void Update() override;

    void star_press();
    void flyingstar_press();
    void counterzero();
    void stop_p();
    void enable();
    void stop();
    void w8fornewstar();

    const engine::MethodTable& Methods() const override;
    engine::RequiredRefList RequiredRefs() const override {
        return {{"posx", posx}, {"pos", pos}, {"stars", stars}, {"flyingStar", bool(flyingStar)}};
    }

private:
    void SetButtons(bool on);
    void FlyCopy();
    void LightNext();
    void BringNewBonusStar();
    void FinishBar();
    void LightStar(int index);

    std::vector<const engine::GameObject*> walk_;  // reused by the per-frame tag search
};

// The bonus star: every 17 s it crosses the screen along "star_path1" with its particles on.
class flying_star final : public engine::Behaviour {
public:
    std::vector<std::string> paths;  // not used for the flight

    void Start() override;
    void strt();  // one more flight loop
    void stop();  // its tweens stop, in both fronts

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine Flight();
};

}  // namespace game
