// The scene data of "Multi-Starvane Events".
#include "game/scenes/SceneEffects.h"
#include "game/scenes/ContestScene.h"
#include "game/scenes/NamedSprites.h"

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Checker.h"
#include "game/core/ContentMovement.h"
#include "game/core/ContestFlights.h"
#include "game/core/parchasePanelAnim.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameManager.h"
#include "game/core/DestroyableRewardedAdCaller_TQ.h"
#include "game/core/UIControler.h"
#include "game/core/VideoUnlockPanel.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/ContestResultsBuilder.h"
#include "game/scenes/PrivacyPanelBuild.h"
#include "game/scenes/RewardBuild.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/VideoUnlockPanelBuild.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;

// Assembles the contest scene in one pass. The controllers are created and linked first, the
// screen's sprites are set next, and then each build step adds objects through one shared
// ContestBuild and leaves references to them in the controllers. Later steps read what earlier
// ones left there, such as the sprites, the bride, the video locks and the chest panel, so the
// order of calls matters. A variant callback can adjust the finished parts before the effects are
// placed. Registration hands the builder to the scene manager under the contest's name.
constexpr int kContestBuildIndex = 3;

// Makes a dimmed 1080 by 1920 cover that starts switched off. Children can still be added through
// the returned pointer, but they show only once the panel itself is activated.
GameObject* HiddenPanel(engine::SceneBuilder& s, GameObject* parent, std::string name) {
    GameObject* panel =
        s.Panel(parent, std::move(name), {0, 0}, {1080, 1920}, SceneSprite("ui/panel_dim", {1080, 1920}));
    panel->SetActive(false);
    return panel;
}

engine::Text* TextOn(GameObject* go) { return go->GetComponent<engine::Text>(); }

// Has to run before the other builders, because buttons, tags, ticks and glows are given these
// sprites at the moment they are created.
void SetScreenSprites(UIControler& ui) {
    ui.UnSelectedMainGridBtns = SceneSprite("ui/cat_btn", {140, 80});
    ui.SelectedMainGridBtns = SceneSprite("ui/cat_btn_selected", {140, 80});
    ui.SelectedSubGridBtn = SceneSprite("ui/item_glow_on", {160, 200});
    ui.UnSelectedSubGridBtn = SceneSprite("ui/item_glow_off", {160, 200});
    ui.CommonTag = SceneSprite("ui/tag_common", {50, 50});
    ui.HotTag = SceneSprite("ui/tag_hot", {50, 50});
    ui.PremuimTag = SceneSprite("ui/tag_primium", {50, 50});
    ui.ColorTick = SceneSprite("ui/tick_on", {30, 30});
    ui.NonColorTick = SceneSprite("ui/tick_off", {30, 30});
    // File names count from 1 and the list from 0, so pic_1 lands at index 0 and pic_16 at index
    // 15.
    for (int i = 1; i <= 16; ++i)  // the same 16 avatars as the hub, "PicNo" indexes them all
        ui.MyProfilePhotos.push_back(SceneSprite("profile/pic_" + std::to_string(i), {120, 120}));
}

// Creates the HUD and stores each widget in the screen controller as it goes. Its canvas number 10
// lies between the item canvases at 5 and the panels at 20.
void BuildHud(ContestBuild& b) {
    engine::SceneBuilder& s = b.s;
    UIControler& ui = b.screen;
    GameObject* hud = s.Canvas("CanvasHud", 10);
    ui.CoinsPanel = s.Panel(hud, "CoinsPanel", {-380, 880}, {280, 90}, SceneSprite("ui/coin_bar", {280, 90}));
    ui.CoinsAre = TextOn(s.Text(ui.CoinsPanel.Get(), "CoinsAre", {30, 0}, {180, 70}, "00"));
    ui.Homebtn = s.Button(hud, "Homebtn", {-470, 780}, {120, 90}, SceneSprite("ui/home", {120, 90}));
    Label(s, ui.Homebtn.Get(), "Home", 30);
    // front() needs a list that is not empty, so the profile photos must be loaded before the HUD
    // is built. The picture starts as pic_1.
    ui.ProfilePic = s.Image(hud, "ProfilePic", {-470, 650}, {120, 120}, ui.MyProfilePhotos.front());
    ui.MyId = TextOn(s.Text(hud, "MyId", {-300, 650}, {220, 60}, ""));
    ui.ScoreBar = s.Panel(hud, "ScoreBar", {300, 880}, {420, 90}, SceneSprite("ui/score_bar", {420, 90}));
    ui.MyscoreBar =
        s.Image(ui.ScoreBar.Get(), "MyscoreBar", {-160, 0}, {80, 80}, SceneSprite("ui/score_icon", {80, 80}));
    GameObject* total = s.Text(ui.ScoreBar.Get(), "TotalScore", {40, 0}, {300, 70}, " 0");
    // ScorePop starts at 1.2 times the normal size and settles to 1 in 0.25 seconds. With an
    // outScale of 1, both keys of ScoreRest are 1, so that state holds the text at its normal
    // size.
    AddInOutAnimator(*total, "ScorePop", "ScoreRest", 1.2f, 1, 0.25f);
    ui.TotalScore = TextOn(total);
    ui.totalKeysInBar = TextOn(s.Text(hud, "totalKeysInBar", {480, 780}, {100, 60}, "0"));

    // Both fields refer to the same object, so moving the coin panel also moves the place that
    // CoinBarPos stands for.
    ui.CoinBarPos = ui.CoinsPanel;

    ui.submitBtn = s.Button(hud, "submitBtn", {430, -40}, {200, 90}, SceneSprite("ui/submit", {200, 90}));
    Label(s, ui.submitBtn.Get(), "Submit");
    GameObject* dressUp = s.Button(hud, "DressUpBtn", {-450, -40}, {180, 90}, SceneSprite("ui/tab_dress", {180, 90}));
    // The handler is bound by its name as text, so renaming the method means changing this string
    // as well.
    s.OnClick(dressUp, ui, "ShowDressUpGrids");
    Label(s, dressUp, "Dress Up", 34);
    GameObject* makeUp = s.Button(hud, "MakeUpBtn", {-250, -40}, {180, 90}, SceneSprite("ui/tab_makeup", {180, 90}));
    s.OnClick(makeUp, ui, "ShowMakeUpGrids");
    Label(s, makeUp, "Make Up", 34);
    GameObject* ad = s.Text(hud, "loadingAdText", {0, 0}, {600, 80}, "Loading Ad...");
    ad->SetActive(false);
    ui.loadingAdText = ad;

    // Tier effects share one label, whose colour follows the tier.
    GameObject* effectLabel = s.Text(hud, "ScoreEffect", {300, 700}, {300, 60}, "");
    // Each pair joins a DressUpManager member with an object name, so one loop body can create the
    // effect, switch it off and store it in the right field.
    for (auto [field, name] : {std::pair{&DressUpManager::commonScoreParticle, "CommonEffect"},
                               std::pair{&DressUpManager::HotScoreParticle, "HotEffect"},
                               std::pair{&DressUpManager::PremiumScoreParticle, "PremiumEffect"}}) {
        GameObject* effect = s.Object(name, effectLabel);
        effect->SetActive(false);
        b.wardrobe.*field = effect;
    }
}

// Needs the item sides to be built already, because it reads the video locks they collected, and
// the screen sprites for the first tag picture.
void BuildPanels(ContestBuild& b) {
    engine::SceneBuilder& s = b.s;
    UIControler& ui = b.screen;
    GameObject* panels = s.Canvas("CanvasPanels", 20);

    GameObject* unlock = HiddenPanel(s, panels, "ItemsUnlockPanleOnCoins");
    // The component is added before the pieces it works on exist; its references are filled in
    // below, once they have been made.
    auto& entrance = unlock->AddComponent<parchasePanelAnim>();
    ui.ItemsUnlockPanleOnCoins = unlock;
    GameObject* title = s.Text(unlock, "parchaseTitle", {0, 620}, {600, 80}, "Unlock with coins");
    GameObject* frame = s.Image(unlock, "UnlockFrame", {0, 200}, {340, 400}, SceneSprite("ui/unlock_frame", {340, 400}));
    ui.TargetOnUnlockGridCoins = s.Image(unlock, "TargetOnUnlockGridCoins", {0, 200}, {300, 360});
    ui.TagOnUnlockGridCoins = s.Image(unlock, "TagOnUnlockGridCoins", {140, 360}, {50, 50}, ui.CommonTag);
    ui.TotalPointsOnUnlockGridCoins = TextOn(s.Text(unlock, "TotalPointsOnUnlockGridCoins", {0, -50}, {300, 60}, ""));
    GameObject* price = s.Text(unlock, "BuyValueToShow", {0, -150}, {300, 60}, "");
    ui.BuyValueToShow = TextOn(price);
    GameObject* buy = s.Button(unlock, "BuyBtn", {0, -300}, {360, 120}, SceneSprite("ui/buy", {360, 120}));
    // Buying and closing both go to the checker, while the screen controller only receives the
    // references to what is shown.
    s.OnClick(buy, b.checker, "onclick");
    Label(s, buy, "Buy");
    GameObject* cross = s.Button(unlock, "CrossBtn", {420, 620}, {100, 100}, SceneSprite("ui/close", {100, 100}));
    s.OnClick(cross, b.checker, "crossbtn");
    Label(s, cross, "Close", 28);
    // These are second references to objects made above, some of which the screen controller also
    // holds. Replacing such a widget means updating both places.
    entrance.parchaseTitle = title;
    entrance.parchseBtn = buy;
    entrance.CrossBtn = cross;
    entrance.Points = price;
    entrance.targetObj = ui.TargetOnUnlockGridCoins;
    entrance.target = frame;
    entrance.tags = ui.TagOnUnlockGridCoins;
    entrance.swapSoung = &s.Object("SwapSound", unlock)->AddComponent<engine::AudioSource>(engine::AudioClip{"SwapSound", 0.3f});

    VideoUnlockPanel& videoDress =
        BuildVideoUnlockPanel(s, panels, "DressUpitemOnClickVedioUnlock", "TotalPointsOnUnlockGridVideoDressUp");
    ui.DressUpitemOnClickVedioUnlock = videoDress.gameObject();
    ui.TotalPointsOnUnlockGridVideoDressUp = VideoUnlockPoints(videoDress);
    VideoUnlockPanel& videoMakeUp =
        BuildVideoUnlockPanel(s, panels, "MakeUpitemOnClickVedioUnlock", "TotalPointsOnUnlockGridVideoMakeUp");
    ui.MakeUpitemOnClickVedioUnlock = videoMakeUp.gameObject();
    ui.TotalPointsOnUnlockGridVideoMakeUp = VideoUnlockPoints(videoMakeUp);
    // The locks were created with their items, before either panel existed, so each was listed
    // with its makeUp flag. A make-up lock now gets videoMakeUp and a dress lock videoDress. A
    // lock added to the list after this loop would get no panel from it.
    for (auto [lock, makeUp] : b.videoLocks) lock->unlockPanel = makeUp ? &videoMakeUp : &videoDress;

    ui.NeedMoreCoinsPanel = HiddenPanel(s, panels, "NeedMoreCoinsPanel");
    GameObject* review = HiddenPanel(s, panels, "ReviewActionCanvas");
    GameObject* reviewBar = s.Panel(review, "ReviewActionBar", {0, -700}, {1080, 200});
    AddInOutAnimator(*reviewBar, "ReviewIn", "backPreview");
    ui.ReviewActionCanvas = review;
    ui.ReviewActionBar = reviewBar;
    // The reward panel is later built inside this one, so it has to exist before BuildRewardPanel
    // runs.
    ui.CanvasChestPanle = HiddenPanel(s, panels, "CanvasChestPanle");
    ui.TakePhotoPanel = HiddenPanel(s, panels, "TakePhotoPanel");
    ui.SubmittingPanel = HiddenPanel(s, panels, "SubmittingPanel");
    ui.DescriptionPanel = HiddenPanel(s, panels, "DescriptionPanel");
    ui.SimpleDescription = HiddenPanel(s, panels, "SimpleDescription");
    ui.NewCompititionPanle = HiddenPanel(s, panels, "NewCompititionPanle");
    ui.TimesUpPanel = HiddenPanel(s, panels, "TimesUpPanel");
    ui.WantToSubmitPanelBeforeTime = HiddenPanel(s, panels, "WantToSubmitPanelBeforeTime");
}

void BuildEffects(ContestBuild& b) {
    GameObject* effects = b.s.Object("Effects");
    DressUpManager& m = b.wardrobe;
    // Only the first entry spells out std::pair. The element type is deduced from it and the other
    // braces are converted to that type, so whichever entry stands first must keep the full form.
    for (auto [field, name] : {std::pair{&DressUpManager::DressParticle, "DressParticle"},
                               {&DressUpManager::shurgParticle, "shurgParticle"},
                               {&DressUpManager::BagParticle, "BagParticle"},
                               {&DressUpManager::ShoesParticles, "ShoesParticles"},
                               {&DressUpManager::BangelAndMehndiParticles, "BangelAndMehndiParticles"},
                               {&DressUpManager::MakeUpParticle, "MakeUpParticle"},
                               {&DressUpManager::EaringParticle, "EaringParticle"},
                               {&DressUpManager::BindiAndMathaPatiParticle, "BindiAndMathaPatiParticle"}}) {
        GameObject* effect = b.s.Object(name, effects);
        effect->SetActive(false);
        m.*field = effect;
    }
    // Unlike the effects above, this object stays switched on, and the manager keeps its particle
    // component rather than the object.
    GameObject* score = b.s.Object("ScoreParticle", effects);
    auto& ps = score->AddComponent<engine::ParticleSystem>();
    ps.duration = 1.2f;
    m.scoreParticle = &ps;
}

void BuildSounds(ContestBuild& b, GameObject* owner) {
    // Makes one object per sound and gives the clip the same name. It returns the address of the
    // AudioSource, which is what the game manager's fields and lists hold.
    auto source = [&](GameObject* parent, std::string name, float length) {
        return &b.s.Object(name, parent)->AddComponent<engine::AudioSource>(engine::AudioClip{name, length});
    };
    GameObject* clicks = b.s.Object("Sounds", owner);
    // The list order follows the numbers, so index 0 is Click1 and index 2 is Click3; the voices
    // below are stored the same way.
    for (int i = 1; i <= 3; ++i) b.gameManager.SoundsArray.push_back(source(clicks, "Click" + std::to_string(i), 0.2f));
    GameObject* voices = b.s.Object("Voices", owner);
    for (int i = 1; i <= 4; ++i) b.gameManager.TaskArray.push_back(source(voices, "Voice" + std::to_string(i), 1.5f));
    b.gameManager.CloseSound = source(owner, "CloseSound", 0.3f);
    b.gameManager.ConfettiSound = source(owner, "ConfettiSound", 1.2f);
}
}  // namespace

engine::Sprite SceneSprite(std::string name, engine::Vec2 nativeSize) {
    // The name has to be noted before the return statement moves it into the sprite, since a
    // moved-from string no longer has a dependable value.
    NoteNamedSprite(name);
    return {std::move(name), nativeSize};
}

// Adds an animator with two scale states: the first goes from inScale to 1, the second from 1 to
// outScale, both over the same length. They meet at 1, so changing from a finished first state to
// the second causes no jump. The first is the default state, and its name is copied, not moved,
// because it is used again for that.
engine::Animator& AddInOutAnimator(GameObject& go, std::string in, std::string out, float inScale, float outScale,
                                   float length) {
    using engine::AnimationTrack;
    auto& a = go.AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = in,
         .length = length,
         .tracks = {AnimationTrack::LocalScale("", {{0, {inScale, inScale, 1}}, {length, {1, 1, 1}}})}},
        {.name = out,
         .length = length,
         .tracks = {AnimationTrack::LocalScale("", {{0, {1, 1, 1}}, {length, {outScale, outScale, 1}}})}},
    });
    a.defaultState = in;
    return a;
}

void BuildContestScene(engine::SceneBuilder& s) {
    BuildContestSceneParts(s, [](ContestBuild& b) {
        // The match's finish switches the chest panel on, and with it the reward panel inside.
        GameObject* chest = b.screen.CanvasChestPanle.Get();
        // If either the chest panel or the reward panel is not found, nothing is switched on. The
        // lookup works here because the variant runs after BuildRewardPanel.
        if (GameObject* reward = chest ? chest->Find("RewardPanel") : nullptr) reward->SetActive(true);
    });
}

// Builds everything the contest variants share. The variant may be an empty function, in which
// case the scene is left as the common steps made it.
void BuildContestSceneParts(engine::SceneBuilder& s, const std::function<void(ContestBuild&)>& variant) {
    GameObject* controllers = s.Object("Controllers");
    auto& gameManager = s.Object("GameManager", controllers)->AddComponent<GameManager>();
    auto& screen = s.Object("UIControler", controllers)->AddComponent<UIControler>();
    auto& wardrobe = s.Object("DressUpManager", controllers)->AddComponent<DressUpManager>();
    auto& checker = s.Object("Checker", controllers)->AddComponent<Checker>();
    // The controllers are linked to one another before any step runs, so the builders can hand
    // them out as click targets.
    gameManager.uIControler = &screen;
    gameManager.dressUpManager = &wardrobe;
    screen.gamecotroler = &gameManager;
    wardrobe.gamecontroler = &gameManager;
    wardrobe.uIControler = &screen;
    checker.gameManager = &gameManager;
    checker.uIControler = &screen;
    checker.dressUpManager = &wardrobe;
    SetScreenSprites(screen);

    // One bundle goes through all the steps. BuildItemSides appends video locks to it and
    // BuildPanels reads them back, so both must get the same object.
    ContestBuild b{s, gameManager, screen, wardrobe, checker};
    BuildSounds(b, gameManager.gameObject());
    BuildBride(b);
    // BuildBride sets wardrobe.character, so these two copies can only be made after it.
    gameManager.MainCharacter = wardrobe.character;
    gameManager.DressUpObj = wardrobe.character;  // a dragged dress item joins the bride
    // Comes after BuildBride, since the item buttons bind to the families stored there, and before
    // BuildPanels, which needs the collected locks.
    BuildItemSides(b);
    BuildHud(b);
    BuildPanels(b);
    BuildEffects(b);
    BuildMatch(b, controllers);
    BuildContestResults(b);
    BuildSearchFaces(b);
    // The canvas is looked up by name, so this string must match the one used in BuildHud, and the
    // HUD must already exist.
    BuildContestFlights(b, s.engine.Find("CanvasHud"));
    // The game's own privacy panel, over the match until it is accepted once.
    BuildPrivacyPanel(s);
    // The reward panel waits in the chest panel; the contest switches it on.
    BuildRewardPanel(s, screen.CanvasChestPanle.Get());

    auto& makeUpMover = screen.MakeUpScroller->AddComponent<MakeUpContentMovement>();
    makeUpMover.ContentPos = {0, 0, 0};
    auto& dressMover = screen.DressUpScroller->AddComponent<DressUpContentMovementScript>();
    // The dress mover gets two positions, 40 units apart in y, where the make-up mover above has
    // one.
    dressMover.ContentPos = {{0, 0, 0}, {0, 40, 0}};
    BuildContestExtras(b);
    // Runs after the shared parts are in place and before PlaceContestEffects, so the effects are
    // placed with the variant's changes already made.
    if (variant) variant(b);
    PlaceContestEffects(s);
}

void RegisterContestScene(engine::SceneManager& scenes) {
    // Only the builder function is handed over here; no scene object is created by registering.
    scenes.Register(std::string(kContestSceneName), kContestBuildIndex, BuildContestScene);
}

}  // namespace game
