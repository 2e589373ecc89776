/*
 * Tests the "MainSelection" screen and the brand splash by setting stored values, loading the
 * scene and comparing sprites, texts, sounds, opened pages and ad requests. Stored values that the
 * screen reads at its start are written before OpenSelection; the coin text is the exception, as
 * it follows the store while the screen runs. Two tables cover the top bar and the buttons, and
 * the timed tests check just before and just after each moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AudioListener.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/frontend/Links.h"
#include "game/frontend/Splash.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

// The older selection screen "MainSelection" with its top bar, and the brand splash.
class OlderScreens : public FrontFixture {
protected:
    void OpenSelection() {
        Load("MainSelection");
        Frames(1);
    }
    // Returns null both for a missing object and for one without an image; the tests here use the
    // result directly, so a wrong name ends in a null access.
    engine::Image* ImageOf(std::string_view name) {
        auto* go = Find(name);
        return go ? go->GetComponent<engine::Image>() : nullptr;
    }
    bool Shown(std::string_view name) { return engine().Find(name) != nullptr; }
    // Sums the play requests of the audio sources found now, whatever clip they asked for. The
    // number belongs to the scene that is loaded at the time of the call.
    int ClicksPlayed() {
        size_t n = 0;
        for (auto* source : engine().FindObjectsOfType<engine::AudioSource>()) n += source->requests.size();
        return int(n);
    }
};

// Only GameLaunch 1 fills the bar from the store. With 0 or 2 it keeps photo 1, an empty bar and
// level 1, although the store holds photo 4, 40 experience and level 3.
struct BarCase {
    int gameLaunch;
    const char* barPhoto;
    float fill;
    const char* level;
};

class OlderTopBar : public OlderScreens, public ::testing::WithParamInterface<BarCase> {};

TEST_P(OlderTopBar, OnlyACountedLaunchShowsTheBarPhotoAndExperience) {
    engine::Prefs::SetInt("GameLaunch", GetParam().gameLaunch);
    engine::Prefs::SetInt("PicTrue", 1);
    engine::Prefs::SetInt("PicNo", 4);
    engine::Prefs::SetInt("XpAmount", 40);
    engine::Prefs::SetInt("XplevelNo", 3);
    OpenSelection();
    // MyPic follows the stored photo in each row; the launch count matters for the bar alone.
    EXPECT_EQ(ImageOf("MyPic")->sprite.name, "profile/pic_4");
    EXPECT_EQ(ImageOf("ProfilePhotoOnBar")->sprite.name, GetParam().barPhoto);
    // The bar fills by hundredths, so an XpAmount of 40 gives 0.4.
    EXPECT_FLOAT_EQ(ImageOf("fillbar")->fillAmount(), GetParam().fill);
    EXPECT_EQ(TextOf("LevelNoText"), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Table, OlderTopBar,
                         ::testing::Values(BarCase{1, "profile/pic_4", 0.4f, "3"}, BarCase{0, "profile/pic_1", 0, "1"},
                                           BarCase{2, "profile/pic_1", 0, "1"}));

// Starts without either key: the screen itself must create XpAmount and set the level to 1.
TEST_F(OlderScreens, CountedLaunchCreatesTheExperienceKeys) {
    engine::Prefs::SetInt("GameLaunch", 1);
    OpenSelection();
    EXPECT_TRUE(engine::Prefs::HasKey("XpAmount"));
    EXPECT_EQ(Int("XplevelNo"), 1);
}

// A single digit is padded to two, so 7 reads "07", while 1234 stays as it is. The second value is
// written with the screen already open and must show after one frame.
TEST_F(OlderScreens, CoinTextFollowsTheStoreEveryFrame) {
    engine::Prefs::SetInt("TotalCoins", 7);
    OpenSelection();
    EXPECT_EQ(TextOf("CoinsAre"), "07");
    engine::Prefs::SetInt("TotalCoins", 1234);
    Frames(1);
    EXPECT_EQ(TextOf("CoinsAre"), "1234");
}

TEST_F(OlderScreens, SoundButtonTakesTheResourceSpritesWithoutAClick) {
    OpenSelection();
    Tap("sound");
    EXPECT_FALSE(GameConstants::SoundOn);
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    EXPECT_EQ(ImageOf("sound")->sprite.name, "bag/Off");
    Tap("sound");
    EXPECT_TRUE(GameConstants::SoundOn);
    EXPECT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_EQ(ImageOf("sound")->sprite.name, "bag/On");
    EXPECT_EQ(ClicksPlayed(), 0);
}

// Expected result of one tap. A payBack of 1 is left by BackBtn alone; HomeBtn leads to the same
// scene and leaves 0.
struct ButtonCase {
    const char* button;
    const char* scene;  // where it leads
    int clicks;
    int payBack;
    const char* opened;  // nullptr: nothing
};

class OlderButtons : public OlderScreens, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(OlderButtons, LinksSoundsAndWaysBack) {
    OpenSelection();
    Step(1.6);  // the older panel has replaced the intro
    Tap(GetParam().button);
    // Clicks are counted on the loaded scene's sources, so the number is compared only when the
    // tap stays on this screen.
    if (std::string(GetParam().scene) == "MainSelection") {
        EXPECT_EQ(ClicksPlayed(), GetParam().clicks);
    }
    EXPECT_EQ(Scene(), GetParam().scene);
    EXPECT_EQ(GameConstants::GamePayBack, GetParam().payBack);
    std::vector<std::string> opened;
    // With a null entry the list stays empty, and the comparison then proves that no page was
    // opened.
    if (GetParam().opened) opened.emplace_back(GetParam().opened);
    EXPECT_EQ(device().openedUrls, opened);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OlderButtons,
    ::testing::Values(ButtonCase{"HomeBtn", "EventSelection", 1, 0, nullptr},
                      ButtonCase{"BackBtn", "EventSelection", 0, 1, nullptr},
                      ButtonCase{"RateBtn", "MainSelection", 1, 0, links::StorePage.data()},
                      ButtonCase{"MoreGamesBtn", "MainSelection", 1, 0, nullptr},
                      ButtonCase{"SelectBtn", "MainSelection", 1, 0, nullptr}));

TEST_F(OlderScreens, VisitSiteOpensThePrivacyPageSilently) {
    OpenSelection();
    Tap("VisitSiteBtn");
    EXPECT_EQ(device().openedUrls.size(), 1u);
    EXPECT_EQ(ClicksPlayed(), 0);
}

TEST_F(OlderScreens, IntroGivesWayToTheOlderPanelAfterOneAndAHalfSeconds) {
    engine::Log::StartCapture();
    OpenSelection();
    EXPECT_TRUE(Shown("NewCanvse"));
    EXPECT_FALSE(Shown("OldCanvse"));
    Step(1.45);
    EXPECT_TRUE(Shown("NewCanvse"));
    Step(0.1);
    EXPECT_FALSE(Shown("NewCanvse"));
    EXPECT_TRUE(Shown("OldCanvse"));
    // The swap of the two canvases must also pass without a single error in the log.
    for (auto& line : engine::Log::TakeCaptured()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(OlderScreens, BannerComesBackOneSecondAfterTheScreenStarts) {
    OpenSelection();
    // Drops requests made while the screen opened, so that the count covers just the delayed
    // banner.
    monetization::AdsManager::ClearRequests();
    Step(0.95);
    EXPECT_EQ(Requests("ShowBanner"), 0);
    Step(0.1);
    EXPECT_EQ(Requests("ShowBanner"), 1);
}

TEST_F(OlderScreens, BrandSplashPlaysItsStepsOneAfterAnother) {
    Load(kSplashSceneName);
    Frames(1);
    // The splash instance exists once the first frame has run, so the flag can be cleared only
    // after it.
    Splashoading::intance->isOK = false;  // hold the bar so the splash stays
    auto scale = [this](std::string_view name) { return Find(name)->localScale().x; };
    // The steps follow in order: the background has landed by 1.05 s while the girl still grows,
    // she is full size by 1.45 s while the first letter grows, and the three letters and the
    // caption are there by 2.35 s.
    Step(1.05);
    EXPECT_EQ(Find("BrandBg")->localPosition().y, 0);
    EXPECT_LT(scale("BrandGirl"), 1);
    Step(0.4);  // 1.45 s
    EXPECT_EQ(scale("BrandGirl"), 1);
    EXPECT_LT(scale("BrandLetter1"), 1);
    EXPECT_EQ(scale("BrandLetter2"), 0);
    EXPECT_FALSE(Shown("BrandCaption"));
    Step(0.9);  // 2.35 s: the three letters
    for (const char* letter : {"BrandLetter1", "BrandLetter2", "BrandLetter3"}) EXPECT_EQ(scale(letter), 1) << letter;
    EXPECT_TRUE(Shown("BrandCaption"));
}

}  // namespace
}  // namespace game::testing
