#pragma once
// The bouquet scene from the hub's entry: the scene loaded, its first frame run.
#include "engine/Log.h"
#include "engine/anim/AudioSource.h"
#include "engine/tween/NamedTween.h"
#include "game/core/Checker.h"
#include "game/minigames/bouquet/Bouquetdecoration.h"
#include "tests/game/minigames/DecorationFixture.h"
#include "tests/support/AdNetworksUp.h"

namespace game::testing {

class BouquetFixture : public DecorationFixture {
protected:
    void Open(int coins = 0, bool videos = false) {
        OpenScene("BouquetDecoration", coins, videos, true);
        game = Bouquetdecoration::Instance.Get();
        ASSERT_TRUE(game);
    }
    // The next video's answer; a spent video is loaded again first.
    void AnswerRewarded(std::string_view word) { AdNetworksUp::AnswerRewarded(engine(), word); }
    engine::GameObject* Next() { return game->NextButton.Get(); }
    float NextScale() { return Next()->localScale().x; }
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
