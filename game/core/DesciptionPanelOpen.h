#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RequiredRef.h"
#include "engine/anim/AudioSource.h"

namespace game {

// The contest's description panel: it opens in a chain, then holds the game at one
// hundredth of its speed until the player starts.
class DesciptionPanelOpen : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    ObjectRef Levebtn, Icon, bridelTitle, BridelDescription, bg, LetsStyleBtn;

    void OnEnable() override;
    void OnDisable() override;
    void OnLetsGoBtn();
    void DisablePop();
    void LeaveCome();

    engine::RequiredRefList RequiredRefs() const override {
        return {{"Levebtn", Levebtn}, {"Icon", Icon}, {"bridelTitle", bridelTitle}, {"BridelDescription", BridelDescription},
                {"bg", bg}, {"LetsStyleBtn", LetsStyleBtn}};
    }
    const engine::MethodTable& Methods() const override;

private:
    bool holding_ = false;  // the slow hold is on: only its end restores the time scale
    unsigned opening_ = 0;  // this showing's number: a chain left or replaced must not start the hold
};

// The free mode's description panel: the same chain with sounds, closing itself after 5 s.
class DescriptionFreeMode : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    ObjectRef Levebtn, Icon, bridelTitle, BridelDescription, bg, LetsStyleBtn;
    engine::Ref<engine::AudioSource> EffectSound;

    void OnEnable() override;
    void OnLetsGoBtn();
    void LeaveCome();

    engine::RequiredRefList RequiredRefs() const override {
        return {{"Levebtn", Levebtn}, {"Icon", Icon}, {"bridelTitle", bridelTitle}, {"BridelDescription", BridelDescription},
                {"bg", bg}, {"LetsStyleBtn", LetsStyleBtn}, {"EffectSound", EffectSound}};
    }
    const engine::MethodTable& Methods() const override;
};

// The description panels' shared geometry.
inline constexpr float kDescriptionIconOutX = -996, kDescriptionIconInX = -222.9f, kDescriptionIconY = -496.8f;

}  // namespace game
