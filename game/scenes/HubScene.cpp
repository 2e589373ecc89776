// The scene data of the main hub "EventSelection".
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/AddCoinsAsReward.h"
#include "game/frontend/CrossPromotion.h"
#include "game/frontend/ItemProgress.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/RateUsCheckObj.h"
#include "game/frontend/RatePopup.h"
#include "game/frontend/ScreenHelpers.h"
#include "game/frontend/SettingPanel.h"
#include "game/monetization/consent/ConsentPreferencesButton.h"
#include "game/frontend/SoundIcon.h"
#include "game/monetization/ads/AvoidAppOpen.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/HubTimedGifts.h"
#include "game/scenes/SceneEffects.h"
#include "game/scenes/HubEventLocks.h"
#include "game/scenes/HubProfile.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/VideoButtons.h"

namespace game {

namespace {
using engine::GameObject;

// One row of the hub's plain buttons. BuildHubScene creates the button from name, position and
// size, then binds its click to the hub script through handler. The handler is only a string, so
// the compiler does not notice when a method is renamed on one side.
struct HubButton {
    const char* name;
    engine::Vec2 position;
    engine::Vec2 size;
    const char* handler;
    const char* label;
};
// Everything inside the 1080 x 1920 screen: the side column stands 10 px in from the edge.
constexpr engine::Vec2 kSide{200, 100};
// Positions count from the centre of the canvas. The side column at x 430 is 200 wide, so its
// right edge is at 530 of 540. Its rows step down by 120, which leaves 20 between buttons 100
// high, and SettingsBtn at y 260 takes the next place below More Games. The name SoundBtn is
// looked up again in BuildHubScene, so it has to change in both places.
constexpr HubButton kButtons[] = {
    {"MultiplayerBtn", {0, -500}, {420, 130}, "SceneSelection", "Play Contest"},
    {"EventPaintBtn", {0, -660}, {420, 110}, "SetEventNo", "Decorate"},
    {"HomeBtn", {-455, 860}, {150, 100}, "Home", "Home"},
    {"SoundBtn", {430, 860}, kSide, "soundsclick", "Sound"},
    {"RateBtn", {430, 740}, kSide, "YesRateApp", "Rate Us"},
    {"PrivacyBtn", {430, 620}, kSide, "PrivacyPolicy", "Privacy"},
    {"VisitSiteBtn", {430, 500}, kSide, "VisitSite", "Our Site"},
    {"MoreGamesBtn", {430, 380}, kSide, "MoreGames", "More Games"},
};

// Scene data: the products the hub promotes.
constexpr const char* kPromotedProducts[] = {
    "https://sorvenna.example/games/bridal-salon",
    "https://sorvenna.example/games/cake-studio",
    "https://sorvenna.example/games/flower-shop",
};

// Hands back the object it was given, so a build call can be wrapped and stored in one expression.
// It does not test for null.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// Both lists move into the listener and live as long as it does. Each Ref is tested at the click,
// because an object may have been destroyed since the scene was built. The off list runs first, so
// an object named in both lists ends up active. The button must carry an engine::Button.
void Switches(GameObject* button, std::vector<engine::Ref<GameObject>> on, std::vector<engine::Ref<GameObject>> off) {
    button->GetComponent<engine::Button>()->onClick.AddListener([on = std::move(on), off = std::move(off)] {
        for (auto& go : off)
            if (go) go->SetActive(false);
        for (auto& go : on)
            if (go) go->SetActive(true);
    });
}

// The five-star panel; the settings panel's rate button opens it.
GameObject* BuildRating(engine::SceneBuilder& s, GameObject* canvas) {
    // Only the outer panel starts hidden. RateUsCheck below it holds the script and all the star
    // objects, and it is found by that name in BuildSettings.
    GameObject* panel = Hidden(s.Panel(canvas, "RateUsPanel", {0, 0}, {900, 1100}));
    GameObject* checkObj = s.Object("RateUsCheck", panel);
    auto& rate = checkObj->AddComponent<RateUsCheckObj>();
    rate.MainPanel = panel;
    // Five stars centred on x 0: star 0 stands at -320, star 2 at 0 and star 4 at 320. The index
    // given to StarClick is also the star's place in All_StarsBtn.
    for (int i = 0; i < 5; ++i) {
        engine::Vec2 at{-320.0f + 160.0f * float(i), 250};
        GameObject* star =
            s.Button(checkObj, "Star" + std::to_string(i), at, {140, 140}, SceneSprite("ui/star_empty", {140, 140}));
        s.OnClick(star, rate, "StarClick", i);
        rate.All_StarsBtn.push_back(star->GetComponent<engine::Button>());
    }
    // The full stars come after the empty ones at the same five places, so they draw on top. They
    // ignore presses so that the button underneath still gets the click when a full star covers
    // it.
    for (int i = 0; i < 5; ++i) {
        engine::Vec2 at{-320.0f + 160.0f * float(i), 250};
        GameObject* full = Hidden(s.Image(checkObj, "SelectedStar" + std::to_string(i), at, {140, 140},
                                          SceneSprite("ui/star_full", {140, 140})));
        full->GetComponent<engine::Image>()->raycastTarget = false;
        rate.SelectedStars_Img.push_back(full);
    }
    rate.SuggestionBox = s.Panel(checkObj, "SuggestionBox", {0, -200}, {700, 420});
    GameObject* post = s.Button(rate.SuggestionBox.Get(), "PostBtn", {0, -130}, {300, 100});
    s.OnClick(post, rate, "PostClick");
    Label(s, post, "Send");
    GameObject* close = s.Button(rate.SuggestionBox.Get(), "SuggestionCloseBtn", {280, 160}, {110, 90});
    s.OnClick(close, rate, "CrossRAteUSClick");
    Label(s, close, "Close", 30);
    rate.ThankYou_Text = Hidden(s.Text(checkObj, "ThankYouText", {0, -200}, {700, 120}, "Thank you!"));
    // Hidden twice over: inactive and at zero size. Activating the text is not enough to show it;
    // its scale has to grow as well.
    rate.ThankYou_Text->SetLocalScale({0, 0, 0});
    return panel;
}

void BuildSettings(engine::SceneBuilder& s, GameObject* canvas, MainSelectionScript& hub) {
    GameObject* open = s.Button(canvas, "SettingsBtn", {430, 260}, kSide);  // under its panels
    Label(s, open, "Settings", 36);
    GameObject* panel = Hidden(s.Panel(canvas, "SettingPanel", {0, 0}, {800, 900}));
    Switches(open, {panel}, {});
    auto& settings = panel->AddComponent<SettingPanel>();
    GameObject* sound = s.Button(panel, "sound", {0, 250}, {110, 110}, BagSoundSprite(true));
    // One click has two listeners, the hub's soundsclick and then the panel's ShowSoundIcon. Keep
    // them in this order, so that the icon's handler is added after the one on the hub.
    s.OnClick(sound, hub, "soundsclick");
    s.OnClick(sound, settings, "ShowSoundIcon");
    // The rating panel is a child of the canvas and not of the settings panel. It therefore stays
    // visible when the settings panel is switched off, and being built later it draws above it.
    GameObject* rating = BuildRating(s, canvas);
    GameObject* rateUs = s.Button(panel, "RateUsBtn", {0, 50}, {300, 110});
    Label(s, rateUs, "Rate Us");
    // RateUsCheck is switched on together with its parent, so the stars show even if that child
    // was turned off by itself earlier.
    Switches(rateUs, {rating, rating->Find("RateUsCheck")}, {panel});
    GameObject* close = s.Button(panel, "SettingCloseBtn", {330, 400}, {110, 90});
    Label(s, close, "Close", 30);
    Switches(close, {}, {panel});
    // Reopens the consent choices where the consent service says the player may.
    GameObject* privacyOptions = s.Object("PrivacyOptions", panel);
    GameObject* privacyButton =
        s.Button(privacyOptions, "PrivacyOptionsBtn", {0, -150}, {360, 110}, SceneSprite("hub/privacy_options", {360, 110}));
    s.Text(privacyButton, "PrivacyOptionsLabel", {0, 0}, {340, 90}, "Privacy Options", 40);
    auto& consent = privacyButton->AddComponent<monetization::ConsentPreferencesButton>();
    // The script sits on the button but is given the holder around it, so the button and its label
    // can be shown or hidden as one.
    consent.buttonParent = privacyOptions;
    s.OnClick(privacyButton, consent, "OpenSettings");
}

// The three pictures share one place and all start hidden. Nothing here shows one; the list goes
// to CrossPromotionImages, which has them all in order.
void BuildCrossPromotion(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* block = s.Object("CrossPromotion", canvas);
    auto& images = block->AddComponent<CrossPromotionImages>();
    // The bound has to stay within kPromotedProducts, which is indexed directly. Picture names
    // count from 1, so index 0 pairs promo_1 with the first product.
    for (int i = 0; i < 3; ++i) {
        GameObject* image = Hidden(s.Button(block, "CPImage" + std::to_string(i), {-400, -350}, {200, 200},
                                            SceneSprite("hub/promo_" + std::to_string(i + 1), {200, 200})));
        auto& link = image->AddComponent<CrossPromotionObj>();
        link.url = kPromotedProducts[i];
        s.OnClick(image, link, "CrossPromtionInvoke");
        images.CPImages.push_back(image);
    }
}

void BuildTopBar(engine::SceneBuilder& s, GameObject* canvas, MainSelectionScript& hub) {
    // Photos must be filled before the two pictures below, since front() on an empty vector is
    // undefined. Index 0 holds pic_1 and index 15 holds pic_16.
    for (int i = 1; i <= 16; ++i) hub.Photos.push_back(SceneSprite("profile/pic_" + std::to_string(i), {120, 120}));
    hub.MyPic = s.Image(canvas, "MyPic", {-300, 860}, {120, 120}, hub.Photos.front())->GetComponent<engine::Image>();
    hub.ProfilePhotoOnBar = s.Image(canvas, "ProfilePhotoOnBar", {-460, 700}, {100, 100}, hub.Photos.front());
    hub.PlayerName = s.Text(canvas, "PlayerName", {-130, 860}, {220, 60}, "")->GetComponent<engine::Text>();
    GameObject* xpBack = s.Image(canvas, "XpBar", {-200, 760}, {300, 40}, SceneSprite("ui/bar_back", {300, 40}));
    // The fill is a child of the bar's back and 4 px smaller each way, which leaves a rim of 2 px
    // all round.
    hub.fillbar = s.Image(xpBack, "fillbar", {0, 0}, {296, 36}, SceneSprite("ui/bar_fill", {296, 36}));
    hub.LevelNoText = s.Text(canvas, "LevelNoText", {-20, 760}, {80, 60}, "");
    // BuildWelcomeGift finds this object by the name CoinsBar and uses it as the target of its
    // flying coins, so renaming it here breaks that lookup.
    GameObject* coins = s.Image(canvas, "CoinsBar", {160, 860}, {240, 80}, SceneSprite("ui/coin_bar", {240, 80}));
    hub.CoinsAre = s.Text(coins, "CoinsAre", {30, 0}, {160, 60}, "00")->GetComponent<engine::Text>();
    auto& grants = coins->AddComponent<AddCoinsAsReward>();
    // The hub and the reward script write to the same text, so a grant shows on the bar without a
    // second label.
    grants.CoinsBarCoinText = hub.CoinsAre;
    GameObject* more = s.Button(canvas, "HubCoinsBtn", {160, 770}, {220, 70});
    // The 100 is only label text. Nothing ties it to the amount the reward handler grants, so the
    // two have to be kept equal by hand.
    Label(s, more, "Video: +100", 30);
    BindRewardedVideo(s, more, grants, "Hub_Coins_Ad", "CoinsAddOnMainMenu");
}

void BuildSounds(engine::SceneBuilder& s, MainSelectionScript& hub) {
    GameObject* sounds = s.Object("Sounds");
    // Names count from 1 and the list from 0: Click1 is SoundsArray[0].
    for (int i = 1; i <= 3; ++i)
        hub.SoundsArray.push_back(&s.Object("Click" + std::to_string(i), sounds)->AddComponent<engine::AudioSource>());
    hub.SwapeSound = &s.Object("Swape", sounds)->AddComponent<engine::AudioSource>();
}

void BuildPanels(engine::SceneBuilder& s, GameObject* canvas, MainSelectionScript& hub) {
    BuildEventOffer(s, canvas, hub);
    hub.MiniGamePanel = Hidden(s.Panel(canvas, "MiniGamePanel", {0, 0}, {900, 900}));
    hub.EventsBackBtn = s.Button(canvas, "EventsBackBtn", {-450, -740}, {160, 90});
    Label(s, hub.EventsBackBtn.Get(), "Back", 32);

    GameObject* rate = Hidden(s.Panel(canvas, "RateUsPopUp", {0, 0}, {800, 600}));
    // The rating popup's script is added to the hub's own object and not to the panel, so it can
    // work while the panel is hidden.
    auto& popup = hub.gameObject()->AddComponent<PopupHandler_TQ>();
    popup.SetEnabled(false);  // the hub's start decides
    popup.rateUsPopUp = rate;
    s.Text(rate, "RateUsQuestion", {0, 100}, {700, 120}, "Enjoying the game? Rate us!");
    GameObject* rateNow = s.Button(rate, "RateNowBtn", {0, -150}, {300, 100});
    s.OnClick(rateNow, popup, "RateUs");
    Label(s, rateNow, "Rate Now");
    GameObject* later = s.Button(rate, "RateLaterBtn", {280, 230}, {160, 90});
    Label(s, later, "Later", 32);
    later->GetComponent<engine::Button>()->onClick.AddListener([r = engine::Ref<GameObject>(rate)] { if (r) r->SetActive(false); });

    GameObject* exit = Hidden(s.Panel(canvas, "ExitPanel", {0, 0}, {800, 600}));
    // The back-key script stands on an object of its own. On ExitPanel it would be switched off
    // together with the panel that it has to open.
    auto& exitKey = s.Object("BackKey", canvas)->AddComponent<exitScript1>();
    exitKey.ExitPanel = exit;
    s.Text(exit, "ExitQuestion", {0, 100}, {700, 120}, "Leave the game?");
    GameObject* yes = s.Button(exit, "ExitYesBtn", {-180, -150}, {300, 100});
    s.OnClick(yes, exitKey, "ExitApplication");
    Label(s, yes, "Yes");
    GameObject* no = s.Button(exit, "ExitNoBtn", {180, -150}, {300, 100});
    s.OnClick(no, exitKey, "CloseExitPanel");
    Label(s, no, "No");

    // As with the exit panel, the checking script lives outside the panel it controls, because
    // that panel starts hidden.
    auto& offline = s.Object("ConnectionCheck", canvas)->AddComponent<CheckingConnections>();
    offline.obj = Hidden(s.Panel(canvas, "NoInternetPanel", {0, 0}, {1080, 1920}));
    s.Text(offline.obj.Get(), "NoInternetText", {0, 100}, {900, 120}, "No internet connection");
    GameObject* developer = s.Button(offline.obj.Get(), "DeveloperPageBtn", {0, -300}, {400, 120});
    Label(s, developer, "More Games");
    // This MoreGames belongs to a script on the button itself, separate from the hub's handler of
    // the same name used in kButtons.
    s.OnClick(developer, developer->AddComponent<WithOutNetObj>(), "MoreGames");
    s.Object("BannerArea", canvas)->AddComponent<HideAndShowBanner>();
}
}  // namespace

// The order of the calls matters twice over. Later children of the canvas draw over earlier ones,
// so the background comes first and the panels follow the buttons. The hub script also gathers
// references on the way: BuildTopBar sets CoinsAre and creates CoinsBar, both of which
// BuildWelcomeGift needs.
void BuildHubScene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    s.Image(canvas, "Background", {0, 0}, {1080, 1920}, SceneSprite("hub/background", {1080, 1920}))
        ->GetComponent<engine::Image>()
        ->raycastTarget = false;
    auto& hub = s.Object("MainSelection", canvas)->AddComponent<MainSelectionScript>();
    BuildSounds(s, hub);
    BuildTopBar(s, canvas, hub);
    BuildEventCards(s, canvas, hub);
    for (const HubButton& b : kButtons) {
        GameObject* button = s.Button(canvas, b.name, b.position, b.size);
        s.OnClick(button, hub, b.handler);
        Label(s, button, b.label, 36);
    }
    // Has to follow the loop above, which creates SoundBtn from the table.
    hub.SoundBtn = canvas->Find("SoundBtn");
    // Index 0 is the picture for sound off and index 1 for sound on; code that picks by index
    // depends on this order.
    hub.soundIcons = {SceneSprite("ui/sound_off", {300, 110}), SceneSprite("ui/sound_on", {300, 110})};
    BuildCrossPromotion(s, canvas);
    BuildSettings(s, canvas, hub);
    BuildPanels(s, canvas, hub);
    BuildWelcomeGift(s, canvas, hub);
    s.Object("MainItemsControler", canvas)->AddComponent<MainItemsControler>();
    BuildHubTimedGifts(s, canvas);
    BuildHubProfile(s, canvas, hub);
    // The hub is the first screen a launch touches: that touch cancels the app-open ad on load.
    s.Object("AvoidAppOpen")->AddComponent<monetization::AvoidAppOpen>();
    PlaceHubEffects(s, canvas);
}

}  // namespace game
