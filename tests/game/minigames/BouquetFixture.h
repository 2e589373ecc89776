#pragma once
// The bouquet scene from the hub's entry: the scene loaded, its first frame run.
#include "engine/Log.h"
#include "engine/anim/AudioSource.h"
#include "engine/tween/NamedTween.h"
#include "game/core/Checker.h"
#include "game/minigames/bouquet/Bouquetdecoration.h"
#include "tests/game/frontend/FrontFixture.h"
#include "tests/support/AdNetworksUp.h"

namespace game::testing {

class BouquetFixture : public FrontFixture {
protected:
    // Videos granted from the start: the networks come up before the scene loads.
    void Open(int coins = 0, bool videos = false) {
        if (videos) AdsUp("grant");
        engine::Prefs::SetInt("TotalCoins", coins);
        engine::Log::SetDebugEnabled(true);
        engine::Log::StartCapture();
        GameConstants::IsEventSelected = true;  // the hub's card did it
        Load("BouquetDecoration");
        Frames(1);
        game = Bouquetdecoration::Instance.Get();
        ASSERT_TRUE(game);
    }
    // The next video's answer; a spent video is loaded again first.
    void AnswerRewarded(std::string_view word) { AdNetworksUp::AnswerRewarded(engine(), word); }
    engine::GameObject* Next() { return game->NextButton.Get(); }
    float NextScale() { return Next()->localScale().x; }
    // An item's press, by the player, and the time its show takes.
    void Pick(const std::string& item, double settle = 1.2) {
        Tap(item);
        Step(settle);
    }
    void PressNext(double settle = 1.1) {
        Tap("NextButton");
        Step(settle);
    }
    // Counts of plays on the click and effect clips.
    int Plays(const std::vector<engine::Ref<engine::AudioSource>>& clips) {
        int n = 0;
        for (auto& c : clips) n += c ? int(c->requests.size()) : 0;
        return n;
    }
    // The item's tick is the one shown.
    bool Ticked(const std::string& item) {
        engine::GameObject* go = Find(item);
        engine::GameObject* tick = go ? go->Find("Tick") : nullptr;
        return tick && tick->activeSelf();
    }
    Bouquetdecoration* game = nullptr;
};

}  // namespace game::testing
