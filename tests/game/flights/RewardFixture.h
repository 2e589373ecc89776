#pragma once
// The reward panel alone (the contest's reward canvas), opened as the results hand over, and
// the treasure hunt reached from it the way a player does: the third key, then continue.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/frontend/GiftBoxScript2.h"
#include "game/frontend/TreasureHunt.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {

class RewardFixture : public FrontFixture {
protected:
    void Open(bool winner) {
        if (!engine::Prefs::HasKey("XplevelNo")) engine::Prefs::SetInt("XplevelNo", 1);
        if (!engine::Prefs::HasKey("LevelStatus")) engine::Prefs::SetInt("LevelStatus", 10);
        engine::Log::StartCapture();
        Load("RewardOnly");
        GameConstants::winner = winner;
        panel = engine().FindObjectOfType<GiftBoxScript2>(true);
        panel->gameObject()->SetActive(true);
        Frames(1);  // the panel starts and registers itself
    }
    // The third key lands in this panel; its continue opens the hunt.
    void OpenHunt() {
        engine::Prefs::SetInt("KeyCounts", 2);
        Open(true);
        Step(9);
        Tap("NothanksBtn");
        hunt = TreasureHunt::GameController::ins();
        ASSERT_NE(hunt, nullptr);
        Frames(1);  // the boxes are placed when it starts
    }
    // The error lines logged since the panel opened.
    static std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (auto& line : engine::Log::TakeCaptured())
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        return out;
    }
    void Pick(int box) { Tap("LootBox" + std::to_string(box + 1)); }
    int ActiveCount(const std::vector<engine::Ref<engine::GameObject>>& list) {
        int n = 0;
        for (auto& go : list) n += go && go->activeSelf();
        return n;
    }

    GiftBoxScript2* panel = nullptr;
    TreasureHunt::GameController* hunt = nullptr;
};

}  // namespace game::testing
