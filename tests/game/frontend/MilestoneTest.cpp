/*
 * Drives the milestone screen by taps and checks its toasts and congratulation popups.
 * OpenMilestones comes first in each test, because it fills the gif pointer that ButtonsOn reads.
 * A toast disables the screen's buttons, and a later press or closing the screen has to bring them
 * back.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/frontend/GetLevelGif.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

class Milestone : public FrontFixture {
protected:
    void OpenMilestones() {
        Load("EventSelection");
        Frames(1);
        Tap("MilestoneBtn");
        gif = Find("GetLevelGif")->GetComponent<GetLevelGif>();
    }
    // One disabled button in any of the three lists makes this false, so a false result shows that
    // a toast blocks at least part of the screen.
    bool ButtonsOn() {
        for (auto* list : {&gif->LockBtn, &gif->LockBtn1, &gif->giftbox})
            for (auto& b : *list)
                if (!b->GetComponent<engine::Button>()->enabled()) return false;
        return true;
    }
    // Gives -1 for an object that is not found, which keeps it apart from a toast that is still
    // there but shrunk to 0.
    float ScaleOf(const char* name) { return engine().Find(name) ? engine().Find(name)->localScale().x : -1; }
    // A press on the screen's empty middle.
    void PressAnywhere() {
        // Press and release are queued together, so one step handles both as a complete press.
        auto& ev = engine().events();
        ev.QueuePointerDown({540, 1500});
        ev.QueuePointerUp({540, 1500});
        engine().Step();
    }
    GetLevelGif* gif = nullptr;
};

// The first press comes at about 0.2 s and is ignored; the second comes past 0.5 s and closes the
// toast.
TEST_F(Milestone, ToastComesUpAndThePressAfterItsSettlingPutsItAway) {
    OpenMilestones();
    Tap("LockBtn2");
    EXPECT_FALSE(ButtonsOn());
    Step(0.2);
    PressAnywhere();  // before 0.3 s: nothing
    EXPECT_FALSE(ButtonsOn());
    Step(0.3);
    EXPECT_NEAR(ScaleOf("ToastCall2"), 1, 1e-3);
    PressAnywhere();
    EXPECT_TRUE(ButtonsOn());
    Step(0.5);
    EXPECT_NEAR(ScaleOf("ToastCall2"), 0, 1e-3);
}

TEST_F(Milestone, ClosingTheScreenDuringAToastLeavesItsButtonsAlive) {
    OpenMilestones();
    Tap("giftbox3");
    Step(0.1);
    Tap("MilestoneCloseBtn");
    Step(1);
    Tap("MilestoneBtn");
    EXPECT_TRUE(ButtonsOn());
}

TEST_F(Milestone, CongratulationCrossesStoreTheirKeys) {
    OpenMilestones();
    // Each row holds the cross's name followed by its two store keys. The names must match the
    // stored spelling exactly, "MtalickPurchasedPermanent" included.
    const char* keys[][3] = {{"congrates1", "RainbowColorPurchased", "RainbowPurchasedPermanent"},
                             {"congrates2", "UnicornColorPurchased", "UnicornPurchasedPermanent"},
                             {"congrates3", "MetalicColorPurchased", "MtalickPurchasedPermanent"}};
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        Tap(("Selectionbtn" + n).c_str());
        ASSERT_TRUE(engine().Find("CongratesPopup" + n));
        Tap(("CongratesCross" + n).c_str());
        EXPECT_FALSE(engine().Find("CongratesPopup" + n));
        for (const char* key : keys[i]) EXPECT_EQ(Int(key), 1) << key;
    }
}

}  // namespace
}  // namespace game::testing
