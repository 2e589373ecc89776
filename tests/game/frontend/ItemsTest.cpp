/*
 * Checks the item offer of the reward scene, and the item showcase of "EventSelection", through
 * stored values, shown texts and timing. The offer tests go through OpenOffer, which writes
 * LevelStatus and fillAmount before it activates the panel, because activation starts the work:
 * the fill grows by a third, a text counts up, and either the item unlocks or a video button
 * appears. The tests then step time and read the store and the scene. The showcase and controller
 * tests leave the offer pointer null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frontend/ITemsUnlockScript.h"
#include "game/frontend/ItemProgress.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

// The item offer, opened on the reward scene with the gate put below 10 after the
// controller beside it has started.
class Items : public FrontFixture {
protected:
    void OpenOffer(int levelStatus, float fill) {
        Load("RewardOnly");
        // The controller's start writes 10 into LevelStatus, so it has to run before the test's
        // own value goes in, or that value would be lost.
        Frames(1);
        engine::Prefs::SetInt("LevelStatus", levelStatus);
        engine::Prefs::SetFloat("fillAmount", fill);
        offerObj = engine().FindObjectOfType<ITemsUnlockScript>(true)->gameObject();
        offerObj->SetActive(true);
        offer = offerObj->GetComponent<ITemsUnlockScript>();
    }
    // Builds the name of a band text for the item on offer, such as "lowerText3" for item 3. It
    // needs an opened offer.
    std::string Row(const char* name) { return name + std::to_string(offer->TempunlockItemNo); }
    float Fill() { return engine::Prefs::GetFloat("fillAmount"); }
    bool Shown(std::string_view name) { return engine().Find(name) != nullptr; }
    bool VideoInteractable() {
        return offer->NewItemPanelWatchVideoBtn->GetComponent<engine::Button>()->interactable;
    }
    engine::GameObject* offerObj = nullptr;
    ITemsUnlockScript* offer = nullptr;
};

TEST_F(Items, ControllerStartClosesTheGate) {
    Load("EventSelection");
    Frames(1);
    EXPECT_EQ(Int("ItemsUnlocked", -1), 0);
    EXPECT_EQ(Int("LevelStatus"), 10);
    EXPECT_TRUE(MainItemsControler::Instance);
}

// The stored result is fill plus 0.33, while the counted numbers belong to the band and not to the
// exact fill: 0.07 ends at 0.40 but still counts 34 to 66. Reaching the top band does not unlock
// by itself: 0.47 ends at 0.80 and stays locked, 0.66 ends at 0.99 and unlocks.
struct BandCase {
    float fill;
    const char* text;
    int first, last;
    float stored;
    bool unlocks;
};

class ItemBand : public Items, public ::testing::WithParamInterface<BandCase> {};

TEST_P(ItemBand, OneResultAddsAThirdCountingOnItsBand) {
    const BandCase& c = GetParam();
    OpenOffer(2, c.fill);
    // The item number is one above LevelStatus, so 2 offers item 3.
    EXPECT_EQ(offer->TempunlockItemNo, 3);
    EXPECT_EQ(TextOf("ItemName"), "Tiara");
    Step(0.5);  // the name has scaled in: the count starts
    EXPECT_EQ(TextOf(Row(c.text)), std::to_string(c.first));
    Frames(1);
    EXPECT_EQ(TextOf(Row(c.text)), std::to_string(c.first + 1));  // one count a step
    Step(0.5);
    EXPECT_NEAR(Fill(), c.stored, 1e-5);
    Step(1.0);
    EXPECT_EQ(TextOf(Row(c.text)), std::to_string(c.last));
    for (const char* other : {"lowerText", "MiddleText", "UperText"})
        if (std::string(other) != c.text) EXPECT_FALSE(Shown(Row(other)));
    EXPECT_EQ(Int("LevelStatus"), c.unlocks ? 3 : 2);
    // A hidden DarkItem and a disabled image both count as "not dark", so an unlock may take
    // either form.
    EXPECT_EQ(Shown("DarkItem") && offer->DarkItem->GetComponent<engine::Image>()->enabled(), !c.unlocks);
    EXPECT_EQ(Shown("NewItemPanelWatchVideoBtn"), !c.unlocks);
}

INSTANTIATE_TEST_SUITE_P(Table, ItemBand,
                         ::testing::Values(BandCase{0, "lowerText", 0, 33, 0.33f, false},
                                           BandCase{0.33f, "MiddleText", 34, 66, 0.66f, false},
                                           BandCase{0.66f, "UperText", 66, 99, 0.99f, true},
                                           BandCase{0.07f, "MiddleText", 34, 66, 0.40f, false},
                                           BandCase{0.47f, "UperText", 66, 99, 0.80f, false}));

TEST_F(Items, NoThanksComesUpThreeSecondsAfterAFillWithoutUnlock) {
    OpenOffer(0, 0);
    Step(1.05);
    EXPECT_EQ(offer->NoThanksNewItemPanel->localScale().x, 0);
    Step(3.5);
    EXPECT_NEAR(offer->NoThanksNewItemPanel->localScale().x, 0.9f, 1e-3);
}

// The opening brings 0 to 0.33 and the video brings it to 0.66, which is short of an unlock, so
// LevelStatus stays 0.
TEST_F(Items, VideoAtAThirdAddsAnotherThirdAndOffersContinueASecondLater) {
    OpenOffer(0, 0);
    Step(1.05);
    ASSERT_TRUE(Shown("NewItemPanelWatchVideoBtn"));
    offer->ShowDoubleFillAmount();
    offer->ShowDoubleFillAmount();  // a reward heard twice counts once
    EXPECT_NEAR(Fill(), 0.66f, 1e-5);
    EXPECT_FALSE(VideoInteractable());
    Step(0.9);
    EXPECT_EQ(offer->NewItemPanelContinue->localScale().x, 0);
    Step(0.7);
    EXPECT_NEAR(offer->NewItemPanelContinue->localScale().x, 0.7f, 1e-3);
    EXPECT_EQ(Int("LevelStatus"), 0);
}

// Here 0.33 becomes 0.66 on opening and 0.99 with the video, so the unlock happens inside the call
// and no time is stepped before the checks.
TEST_F(Items, VideoAtTwoThirdsUnlocksAtOnce) {
    OpenOffer(0, 0.33f);
    Step(1.05);
    offer->ShowDoubleFillAmount();
    EXPECT_NEAR(Fill(), 0.99f, 1e-5);
    EXPECT_EQ(Int("LevelStatus"), 1);
    EXPECT_TRUE(offer->unlockItemsData[1].DarkBgItem->GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(offer->DarkItem->GetComponent<engine::Image>()->enabled());
    EXPECT_FALSE(Shown("ItemName"));
}

// Both values must be taken as 0, giving 0.33 after one result. Added as they stand, -0.5 would
// give -0.17 and NaN would stay NaN, which EXPECT_NEAR rejects.
TEST_F(Items, DamagedFillReadsAsNothing) {
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), -0.5f}) {
        OpenOffer(0, bad);
        Step(1.05);
        EXPECT_NEAR(Fill(), 0.33f, 1e-5) << bad;
    }
}

TEST_F(Items, TargetOutsideTheListHandsOnAtOnce) {
    OpenOffer(10, 0);
    Frames(1);
    EXPECT_FALSE(offerObj->activeSelf());
    EXPECT_EQ(Int("LevelStatus"), 10);
}

TEST_F(Items, ShowcaseDescriptionPopsUpAndGoesAfterASecondAndAHalf) {
    Load("EventSelection");
    Frames(1);
    Tap("ItemsBtn");
    Tap("Item4");
    EXPECT_TRUE(Shown("PopUpDescription4"));
    EXPECT_EQ(MainItemsControler::TempOn, 4);
    // Brackets the 1.5 s life of the popup: still up at 1.4 s, gone at 1.6 s.
    Step(1.4);
    EXPECT_TRUE(Shown("PopUpDescription4"));
    Step(0.2);
    EXPECT_FALSE(Shown("PopUpDescription4"));
    MainItemsControler::Instance->OnDrescriptionPanle(11);  // no such item: nothing changes
    EXPECT_EQ(MainItemsControler::TempOn, 4);
}

}  // namespace
}  // namespace game::testing
