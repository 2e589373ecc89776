/*
 * Works the hub's settings, rating, promotion and offline panels by tapping named objects, then
 * checks which objects are active, which sprites they show and which pages the device was asked to
 * open. The rating panel is reached through the settings panel, so its tests open the hub, then
 * settings, then rating. Preferences, the sound switch and the network state are set before the
 * hub loads so that its start sees them. Panels that close by themselves are checked on both sides
 * of their delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AudioListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frontend/CrossPromotion.h"
#include "game/frontend/Links.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

// The hub's settings, rating and promotion panels; the promotion turn starts afresh with
// every simulated process.
class HubPanels : public FrontFixture {
protected:
    HubPanels() { CrossPromotionImages::num = 0; }
    // Stored preferences survive this, while the device and the static game state start over.
    void Relaunch() {
        Launch();
        CrossPromotionImages::num = 0;
    }
    void OpenHub() {
        Load("EventSelection");
        Frames(1);
    }
    // A missing object also fails the test through Find; the placeholder text merely avoids a null
    // access and still lets the comparison print something.
    std::string SpriteOf(std::string_view name) {
        auto* go = Find(name);
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite.name : "<none>";
    }
    // The reference belongs to the current device. A relaunch replaces that device, so the list
    // must be fetched again afterwards.
    std::vector<std::string>& Opened() { return device().openedUrls; }
    void OpenRating() {
        Tap("SettingsBtn");
        Tap("RateUsBtn");
    }
    bool Shown(std::string_view name) { return engine().Find(name) != nullptr; }
};

struct IconCase {
    int gameLaunch;
    bool soundOn;
    const char* sprite;
};

class SettingIcon : public HubPanels, public ::testing::WithParamInterface<IconCase> {};

TEST_P(SettingIcon, ResourceSpritesAfterACountedLaunchElseTheHubsIcons) {
    engine::Prefs::SetInt("GameLaunch", GetParam().gameLaunch);
    // Set after the fixture's launch, which reinitialises the game constants, and before the hub
    // loads.
    GameConstants::SoundOn = GetParam().soundOn;
    OpenHub();
    Tap("SettingsBtn");
    EXPECT_EQ(SpriteOf("sound"), GetParam().sprite);
}

// Any counted launch, 1 or 2 here, selects the bag sprites; only a count of 0 leaves the hub's own
// ui icons in place.
INSTANTIATE_TEST_SUITE_P(Table, SettingIcon,
                         ::testing::Values(IconCase{1, true, "bag/On"}, IconCase{1, false, "bag/Off"},
                                           IconCase{2, true, "bag/On"}, IconCase{0, true, "ui/sound_on"},
                                           IconCase{0, false, "ui/sound_off"}));

TEST_F(HubPanels, SettingsSoundButtonFlipsTheSwitchAndItsIcon) {
    engine::Prefs::SetInt("GameLaunch", 1);
    OpenHub();
    Tap("SettingsBtn");
    Tap("sound");
    EXPECT_FALSE(GameConstants::SoundOn);
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    // Two icons follow the one switch but draw from different sets: the settings panel uses the
    // bag sprites because a launch has been counted, while the hub's own button keeps its ui
    // sprite.
    EXPECT_EQ(SpriteOf("sound"), "bag/Off");
    EXPECT_EQ(SpriteOf("SoundBtn"), "ui/sound_off");
    Tap("sound");
    EXPECT_TRUE(GameConstants::SoundOn);
    EXPECT_EQ(SpriteOf("sound"), "bag/On");
}

class StarRating : public HubPanels, public ::testing::WithParamInterface<int> {};

// Stars are numbered from 0, and choosing one lights it and all those below it: star 0 lights one,
// star 4 lights all five.
TEST_P(StarRating, AnyRatingStoresTheRateAndOpensTheStoreOnce) {
    const int star = GetParam();
    OpenHub();
    OpenRating();
    Tap("Star" + std::to_string(star));
    EXPECT_EQ(Int("AppRate"), 1);
    EXPECT_EQ(Opened(), std::vector<std::string>{std::string(links::StorePage)});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown("SelectedStar" + std::to_string(i)), i <= star) << i;
    // The mirrored star, 4 after 0 or 0 after 4, is still on screen and takes the press, but it
    // must not open the store a second time.
    Tap("Star" + std::to_string(4 - star));  // the stars wait out the thank-you second
    EXPECT_EQ(Opened().size(), 1u);
    Step(0.9);
    EXPECT_TRUE(Shown("RateUsPanel"));
    Step(0.2);
    EXPECT_FALSE(Shown("RateUsPanel"));
    // Opening the panel again must find it reset, with no star lit and every button usable,
    // although a rating is already stored.
    OpenRating();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Shown("SelectedStar" + std::to_string(i))) << i;
        EXPECT_TRUE(Find("Star" + std::to_string(i))->GetComponent<engine::Button>()->interactable) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(OneToFive, StarRating, ::testing::Values(0, 4));

class Suggestion : public HubPanels, public ::testing::WithParamInterface<const char*> {};

// Both buttons take the same path: the box gives way to a thank-you text that has grown to full
// size within 0.45 seconds, and the panel closes after about a second.
TEST_P(Suggestion, PostAndCloseOnlyThankAndSendNothing) {
    OpenHub();
    OpenRating();
    Tap(GetParam());
    EXPECT_FALSE(Shown("SuggestionBox"));
    ASSERT_TRUE(Shown("ThankYouText"));
    Step(0.45);
    EXPECT_EQ(Find("ThankYouText")->localScale().x, 1);
    // Checks for the key itself, since a stored 0 would look the same as no rating when read with
    // the default.
    EXPECT_FALSE(engine::Prefs::HasKey("AppRate"));
    EXPECT_TRUE(Opened().empty());
    Step(0.6);
    EXPECT_FALSE(Shown("RateUsPanel"));
}

INSTANTIATE_TEST_SUITE_P(Buttons, Suggestion, ::testing::Values("PostBtn", "SuggestionCloseBtn"));

TEST_F(HubPanels, PromotionImagesTakeTurnsAcrossVisitsAndStartAgainInANewProcess) {
    // Lists every visible image by its digit, so an exact match also proves that no second image
    // is showing.
    auto shownImages = [this] {
        std::string shown;
        for (int i = 0; i < 3; ++i)
            if (Shown("CPImage" + std::to_string(i))) shown += std::to_string(i);
        return shown;
    };
    // The turn moves on before an image is picked: from a starting value of 0 the visits show 1,
    // then 2, then wrap round to 0.
    for (const char* expected : {"1", "2", "0"}) {
        OpenHub();
        EXPECT_EQ(shownImages(), "");  // a hundredth of a second later
        Frames(1);
        EXPECT_EQ(shownImages(), expected);
    }
    Tap("CPImage0");
    ASSERT_EQ(Opened().size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(Opened()[0].rfind("https://", 0), 0u);
    Relaunch();
    OpenHub();
    Frames(1);
    EXPECT_EQ(shownImages(), "1");
}

TEST_F(HubPanels, OfflineOverlayLeadsToTheMakersPage) {
    device().internetReachability = platform::NetworkReachability::NotReachable;
    OpenHub();
    Tap("DeveloperPageBtn");
    EXPECT_EQ(Opened(), std::vector<std::string>{std::string(links::DeveloperPage)});
}

// The overlay stops game time by setting the scale to 0, so its repeated connection check has to
// run on unscaled time. It notices the return within about a second and must restore the scale, or
// the hub would stay frozen.
TEST_F(HubPanels, TheOfflineOverlayGoesWhenTheInternetComesBack) {
    device().internetReachability = platform::NetworkReachability::NotReachable;
    OpenHub();
    ASSERT_TRUE(Find("NoInternetPanel"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Step(3);  // still offline: the overlay stays
    EXPECT_TRUE(engine().Find("NoInternetPanel"));
    device().internetReachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    Step(1.1);
    EXPECT_FALSE(engine().Find("NoInternetPanel"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace game::testing
