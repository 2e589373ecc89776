#pragma once
// The invitation card scene as the level selection loads it: the scene loaded, its first
// frame run.
#include "engine/Log.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/core/Checker.h"
#include "game/minigames/invitation/invitationCartScript.h"
#include "tests/game/minigames/DecorationFixture.h"

namespace game::testing {

class InvitationFixture : public DecorationFixture {
protected:
    void Open(int coins = 0, bool videos = false) {
        OpenScene("Invitation card", coins, videos, false);
        game = invitationCartScript::Instance.Get();
        ASSERT_TRUE(game);
    }
    float NextScale() { return game->Next->localScale().x; }
    int Plays(const std::vector<engine::Ref<engine::AudioSource>>& clips) {
        int n = 0;
        for (auto& c : clips) n += c ? int(c->requests.size()) : 0;
        return n;
    }
    engine::Image* ImageOf(const engine::Ref<engine::GameObject>& go) { return go->GetComponent<engine::Image>(); }
    float MsgAlpha() { return ImageOf(game->Msg)->color.a; }
    float Fill() { return ImageOf(game->fillBar)->fillAmount(); }
    // A press on the object's centre, `moves` pointer moves (one a step, like the driver's
    // drag lines), then the release.
    void Rub(engine::GameObject& on, int moves, bool release = true) {
        auto& ev = engine().events();
        const engine::Vec2 at = ev.ScreenPositionOf(on);
        if (!held_) {
            ev.QueuePointerDown(at);
            engine().Step();
            held_ = true;
        }
        for (int i = 0; i < moves; ++i) {
            ++moved_;
            ev.QueuePointerMove({at.x + float(moved_ % 9) * 10 - 40, at.y + float(moved_ % 3) * 10});
            engine().Step();
        }
        if (release) {
            ev.QueuePointerUp(at);
            engine().Step();
            held_ = false;
        }
    }
    // Card 0 chosen and the colour step open, its colour `colour` chosen.
    void ToColouring(int colour = 2) {
        Step(1);
        Pick("CardItem_0");
        PressNext();
        Pick("Color_" + std::to_string(colour));
    }
    // On through the rubbing and the envelope choice to the closing step.
    void ToClosing() {
        ToColouring();
        Rub(*game->Msg, 102);
        Step(1.1);
        PressNext(1.2);
        Pick("Envelope_1");
        PressNext(1.2);
    }
    invitationCartScript* game = nullptr;

private:
    bool held_ = false;
    int moved_ = 0;
};

}  // namespace game::testing
