/*
 * Walks the title menu by taps and the back key, from the hub's home button to the selection
 * scene, and checks the sound switch, the opened links, the exit popup and the play bar. The quit
 * and the scene change are checked just before and just after they are due.
 */
#include <gtest/gtest.h>

#include "engine/anim/AudioListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frontend/Links.h"
#include "game/frontend/MainMenuScript.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

class TitleMenu : public FrontFixture {
protected:
    // Goes in through the hub, so the banner count includes the hub's requests. A failed ASSERT
    // leaves only this helper; the test that called it goes on.
    void OpenMenu() {
        Load("EventSelection");
        Frames(1);
        Tap("HomeBtn");
        Frames(1);
        ASSERT_EQ(Scene(), "MainMenuOrlen");
    }
    // The key is queued here and acted on in the frame that follows.
    void BackKey() {
        engine().events().QueueBackKey();
        Frames(1);
    }
    bool Shown(std::string_view name) { return engine().Find(name) != nullptr; }
};

TEST_F(TitleMenu, StartRequestsTheBannerAndClicksLogTheirSound) {
    OpenMenu();
    EXPECT_EQ(MainMenuScript::instance.Get(), engine().FindObjectOfType<MainMenuScript>());
    int banners = Requests("ShowBanner");
    EXPECT_GE(banners, 2);  // the hub's and the menu's
    engine::Log::StartCapture();
    Tap("PrivacyBtn");
    EXPECT_TRUE(engine::Log::Contains(" Sound Played is = "));
    EXPECT_TRUE(Shown("TitlePrivacyPanel"));
    Tap("TitleVisitSiteBtn");
    EXPECT_TRUE(engine::Log::Contains("Privacy Link"));
    Tap("TitleAcceptPrivacyBtn");
    EXPECT_FALSE(Shown("TitlePrivacyPanel"));
    Tap("RateBtn");
    EXPECT_TRUE(engine::Log::Contains("Rating Link"));
    Tap("MoreGamesBtn");
    // One entry for each link tap, in the order of the taps.
    EXPECT_EQ(device().openedUrls, (std::vector<std::string>{std::string(links::TitlePrivacyPage),
                                                             std::string(links::OtherProductPage),
                                                             std::string(links::DeveloperPage)}));
}

TEST_F(TitleMenu, SoundSwitchFlipsVolumeAndIcon) {
    OpenMenu();
    Tap("sound");
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    EXPECT_EQ(Find("sound")->GetComponent<engine::Image>()->sprite.name, "bag/Off");
    Tap("sound");
    EXPECT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_EQ(Find("sound")->GetComponent<engine::Image>()->sprite.name, "bag/On");
}

TEST_F(TitleMenu, BackKeyOpensTheExitPopupAndNoClosesIt) {
    OpenMenu();
    BackKey();
    // A second back key must leave the popup open.
    BackKey();
    EXPECT_TRUE(Shown("TitleExitPanel"));
    Tap("TitleExitNoBtn");
    EXPECT_TRUE(Shown("happy"));
    Step(0.5);
    EXPECT_FALSE(Shown("TitleExitPanel"));
    EXPECT_FALSE(Shown("happy"));
    EXPECT_FALSE(engine().quitRequested());
}

TEST_F(TitleMenu, YesHidesTheSadFaceAndQuitsAfterItsSecond) {
    OpenMenu();
    BackKey();
    Tap("TitleExitYesBtn");
    Step(0.9);
    EXPECT_FALSE(engine().quitRequested());
    Step(0.2);
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_FALSE(Shown("sad"));
}

TEST_F(TitleMenu, PlayFillsTheBarOnceAndOpensTheSelection) {
    OpenMenu();
    Tap("Playbtn");
    // Locked by the first tap, so that a second cannot start another fill.
    EXPECT_FALSE(Find("Playbtn")->GetComponent<engine::Button>()->interactable);
    Step(2.45);
    EXPECT_EQ(Scene(), "MainMenuOrlen");
    Step(0.1);
    EXPECT_EQ(Scene(), "MainSelectionOrlen");
}

}  // namespace
}  // namespace game::testing
