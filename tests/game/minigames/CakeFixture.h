#pragma once
// The cake scene from the hub's entry: the scene loaded, its first frame run; painting by
// the pointer through the event system, at world points turned into screen points.
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/core/Checker.h"
#include "game/minigames/cake/activatingMask.h"
#include "game/minigames/cake/cakeDecorationScript.h"
#include "tests/game/minigames/DecorationFixture.h"
#include "tests/support/AdNetworksUp.h"

namespace game::testing {

class CakeFixture : public DecorationFixture {
protected:
    void Open(int coins = 0, bool videos = false) {
        OpenScene("Cakedecoration", coins, videos, true);
        game = cakeDecorationScript::ins.Get();
        ASSERT_TRUE(game);
    }
    engine::GameObject* Next() { return game->NextButton.Get(); }
    float NextScale() { return Next()->localScale().x; }
    // Cake `cake` committed (past its lock, if it has one) and the cream step open.
    void ToCreamStep(int cake) {
        Step(1);
        game->CakeSelection(cake);
        Step(1.2);
        PressNext(1.1);
    }
    int Plays(const std::vector<engine::Ref<engine::AudioSource>>& clips) {
        int n = 0;
        for (auto& c : clips) n += c ? int(c->requests.size()) : 0;
        return n;
    }
    int Particles() {
        int n = 0;
        for (auto& p : game->gameplay1Particles) n += int(p->requests.size());
        return n;
    }
    bool Ticked(const std::string& item) {
        engine::GameObject* go = Find(item);
        engine::GameObject* tick = go ? go->Find("Tick") : nullptr;
        return tick && tick->activeSelf();
    }
    engine::Vec2 ScreenOf(engine::Vec3 world) {
        return engine::Camera::MainOf(engine())->WorldToScreenPoint(world).xy();
    }
    // One press, held over each point for a step, then released.
    void Paint(const std::vector<engine::Vec3>& world) {
        if (world.empty()) return;
        auto& ev = engine().events();
        ev.QueuePointerDown(ScreenOf(world.front()));
        engine().Step();
        for (size_t i = 1; i < world.size(); ++i) {
            ev.QueuePointerMove(ScreenOf(world[i]));
            engine().Step();
        }
        ev.QueuePointerUp(ScreenOf(world.back()));
        engine().Step();
    }
    // The cream areas of the open cake, where they are.
    std::vector<engine::Vec3> AreaCentres(int cake) {
        std::vector<engine::Vec3> out;
        for (activatingMask* area : game->Creams[size_t(cake)]->GetComponentsInChildren<activatingMask>(true))
            out.push_back(area->gameObject()->position());
        return out;
    }
    float Fill() { return game->fillbar->GetComponent<engine::Image>()->fillAmount(); }
    engine::SpriteRenderer& Cream(int cake) { return *game->Creams[size_t(cake)]->GetComponent<engine::SpriteRenderer>(); }

    cakeDecorationScript* game = nullptr;
};

}  // namespace game::testing
