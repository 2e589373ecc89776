/*
 * Checks ads drawn over the game window by reading pixels and clicking where a player would. The
 * fixture opens the window, sets what the simulated networks answer and brings them up, so a
 * banner and a rewarded ad are ready when a test begins. Each test then shows an ad through
 * AdsManager, runs frames so it is drawn, and follows a click back to its effect in the game.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "app/window/AdOverlay.h"
#include "game/monetization/MonetizationReset.h"
#include "platform/Device.h"
#include "support/AdNetworksUp.h"

namespace windowtest {
namespace {

using game::monetization::AdsManager;

// Both networks filling, over a plain scene.
class AdOverlayWindow : public WindowFixture {
protected:
    // The order matters: state left by an earlier test is cleared first, and the answers are set
    // before BringUp, whose loads take what they find.
    AdOverlayWindow() {
        platform::services::OutsideServices::Reset();
        game::monetization::ResetMonetizationState();
        s.Canvas("Canvas");
        Open();
        platform::services::AdAnswers::FillEverything();
        // No app-open ad on its first load here: it would cover what is tested.
        platform::services::OutsideServices::Max().answers[platform::services::AdKind::AppOpen].fillRate = 0;
        platform::services::OutsideServices::Admob().answers[platform::services::AdKind::AppOpen].fillRate = 0;
        game::testing::AdNetworksUp::BringUp(e);
    }
    // The ad state is shared by the whole process, so it is reset here for later tests, after the
    // window that draws it is gone.
    ~AdOverlayWindow() override {
        window.reset();
        platform::services::OutsideServices::Reset();
        game::monetization::ResetMonetizationState();
    }
    platform::Device device;
};

TEST_F(AdOverlayWindow, ABannerIsABoxAtItsPlaceAndAClickOnItIsTheBannersClick) {
    AdsManager::ShowBanner();
    Frame();
    // The shipped asset: an adaptive banner at the bottom, full width, 50 dp high.
    const SDL_Color banner{236, 232, 214, 255};
    // Screen points count up from the bottom, so y 20 lies in the banner and y 400 above it.
    EXPECT_TRUE(Near(PixelAt({20, 20}), banner));
    EXPECT_FALSE(Near(PixelAt({20, 400}), banner));
    const double before = AdsManager::AppOpenTimer;
    Click(window->letterbox().ToWindow({540, 60}));
    Frame();
    EXPECT_GT(AdsManager::AppOpenTimer, before) << "the click put off the next app-open ad";
}

TEST_F(AdOverlayWindow, AFullScreenAdCoversTheGameUntilItsCloseButton) {
    int rewards = 0;
    AdsManager::ShowRewarded("window", [&] { ++rewards; });
    Frame();
    Frame();
    const SDL_Color panel{24, 26, 38, 255};
    EXPECT_TRUE(Near(PixelAt({540, 300}), panel));
    ASSERT_TRUE(window->SaveScreenshot(TempFile("fullscreen_ad.png")));
    // The button's rectangle is in screen coordinates, so its middle goes through ToWindow before
    // the click.
    const auto close = app::AdOverlay::CloseButtonRect(window->letterbox());
    Click(window->letterbox().ToWindow({close.x + close.w / 2, close.y + close.h / 2}));
    Frame();
    Frame();
    // Exactly one: the reward callback must run, and must not run twice for one view.
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Near(PixelAt({540, 300}), panel));
}

}  // namespace
}  // namespace windowtest
