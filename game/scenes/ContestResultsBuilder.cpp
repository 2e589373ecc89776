/*
 * Builds the part of a contest scene that covers the versus intro, the opponent, the results and
 * the review controls, all in code and before play starts. BuildContestResults adds MatchFinish to
 * the game manager's object, then hands it to the builders whose buttons or results need it.
 * Objects are created under panels that the ContestBuild already holds, and their pointers are
 * stored in component fields for the run-time code to use. Much of it starts hidden or scaled to
 * zero, waiting for that code to bring it up. Clicks, rewards and animation events name their
 * handlers as strings, so renaming a method means changing the string here too.
 */
#include "game/scenes/ContestResultsBuilder.h"

#include <fmt/format.h>

#include <string>
#include <tuple>
#include <vector>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Checker.h"
#include "game/core/ContestPanels.h"
#include "game/core/DesciptionPanelOpen.h"
#include "game/core/DressUp.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameManager.h"
#include "game/core/MatchFinish.h"
#include "game/core/MultiDescriptionPanel.h"
#include "game/core/MultiplayerOpenentSelectionControler.h"
#include "game/core/OtherChareterData.h"
#include "game/core/TimesUpPanel.h"
#include "game/core/TowSidedBg.h"
#include "game/core/UIControler.h"
#include "game/core/VersesPanel.h"
#include "engine/Event.h"
#include "game/monetization/ads/RewardedAdAdapter.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/ContestCategories.h"
#include "game/scenes/SceneLabels.h"

namespace game {

using engine::GameObject;
using engine::Sprite;

namespace {
// The avatar sprites are numbered from 1 to this value for boys and again for girls, so raising it
// to 5 needs a fifth picture of both kinds for each country.
constexpr int kAvatarsPerGender = 4;
// The contest events' names as the versus cards show them, in rotation order.
constexpr const char* kEventTitles[] = {"Heavenly Wedding", "Destination Elegance", "Cultural Elegance", "Majestic Entries"};

// Returns the Text component and not its object, so the result can go straight into a component's
// text field. The box is fixed at 300 by 60; texts that need another size or a font size call
// s.Text directly.
engine::Text* TextIn(engine::SceneBuilder& s, GameObject* parent, std::string name, engine::Vec2 at, std::string text = "") {
    return s.Text(parent, std::move(name), at, {300, 60}, std::move(text))->GetComponent<engine::Text>();
}
// For pictures that are only looked at. Touch is switched off so that the picture can't take a
// press meant for a button it overlaps. Without a sprite the image starts blank, which suits faces
// and icons chosen later.
engine::Image* ImageIn(engine::SceneBuilder& s, GameObject* parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                       Sprite sprite = {}) {
    engine::Image* image = s.Image(parent, std::move(name), at, size, std::move(sprite))->GetComponent<engine::Image>();
    image->raycastTarget = false;
    return image;
}
// Gives back the object it was handed, so a creation call can be wrapped and stored in one
// expression. The pointer is used unchecked and must not be null.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// A results button paid for by a watched video, each time: a press asks for the video, and
// only the granted reward runs the handler. (The item lock would open for good instead.)
GameObject* VideoPaidButton(engine::SceneBuilder& s, GameObject* parent, const std::string& name, engine::Vec2 at,
                            engine::Vec2 size, engine::Behaviour& target, std::string handler, std::string placement,
                            engine::MethodArg arg = {}) {
    GameObject* button = s.Button(parent, name, at, size, SceneSprite("ui/video_button", size));
    // The adapter sits on the button itself, so every paid button has its own placement and its
    // own reward listener, and one button's reward can't run another's handler.
    auto& video = button->AddComponent<monetization::RewardedAdAdapter>();
    video.PlacementName = std::move(placement);
    // The argument is fixed now and handed over when the reward comes. The unlock cards pass their
    // slot number this way; the other paid buttons leave it empty.
    video.OnRewardComplete.AddListener(engine::BindByName(target, handler, std::move(arg)));
    s.OnClick(button, video, "CallRewardedAd");
    return button;
}

// Fills the pool of possible opponents, one OponentData per country. The arrays below are read by
// the same index, so a new country needs an entry in both, a higher loop bound, and its own flag
// and avatar sprites.
void BuildOpponentIdentity(ContestBuild& b, GameObject* controllers) {
    auto& c = b.s.Object("MultiplayerOpenentSelectionControler", controllers)->AddComponent<MultiplayerOpenentSelectionControler>();
    c.Path = NamesListAddress();
    // A names list that can't be loaded becomes an empty string, so the scene still builds;
    // whoever reads namesFile has to cope with empty text.
    c.namesFile = engine::Engine::Current().resources().LoadText("OpponentNames").value_or("");
    // These strings serve both as the country name in the data and as part of the sprite paths, so
    // changing the spelling here also changes which pictures are looked up.
    const char* countries[] = {"India", "Westran", "Pakistan"};
    const char* shown[] = {"Priya Sharma", "Emma Brooks", "Ayesha Khan"};
    for (int t = 0; t < 3; ++t) {
        OponentData d;
        d.UserCountryName = countries[t];
        d.OponentName = shown[t];
        for (int i = 1; i <= kAvatarsPerGender; ++i) {
            // The number is padded to two digits: for India and i = 1 the path is
            // avatars/India_boy_01.
            d.BoysIcons.push_back(SceneSprite(fmt::format("avatars/{}_boy_{:02}", countries[t], i), {160, 160}));
            d.GirlsICons.push_back(SceneSprite(fmt::format("avatars/{}_girl_{:02}", countries[t], i), {160, 160}));
        }
        d.OpenentFlag.push_back(SceneSprite(fmt::format("flags/{}", countries[t]), {80, 50}));
        c.oponent.oponentdata.push_back(std::move(d));
    }
}

// Lays out the intro where the two players meet. Children are created in an order that suits the
// code, then a few are moved among their siblings, because sibling order decides what covers what.
// New children should be added with those moves in mind.
void BuildVersus(ContestBuild& b) {
    engine::SceneBuilder& s = b.s;
    GameObject* canvas = s.Canvas("VersesCanvas", 30);
    GameObject* panel = s.Panel(canvas, "VersesPanel", {0, 0}, {1080, 1920}, SceneSprite("versus/bg", {1080, 1920}));
    auto& verses = panel->AddComponent<VersesPanel>();
    verses.GameControler = &b.gameManager;
    // VersesCloses shrinks width and height to nothing in half a second and leaves z at 1. The
    // idle state is the default so that the panel doesn't begin by closing itself.
    panel->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "VersesIdle", .length = 0.1f},
        {.name = "VersesCloses", .length = 0.5f, .tracks = {engine::AnimationTrack::LocalScale("", {{0, {1, 1, 1}}, {0.5f, {0, 0, 1}}})}},
    }).defaultState = "VersesIdle";

    auto& intro = panel->AddComponent<MultiDescriptionPanel>();
    intro.TitleBar = s.Image(panel, "TitleBar", {0, 820}, {1080, 160}, SceneSprite("versus/title", {1080, 160}));
    Label(s, intro.TitleBar.Get(), "Bridal Contest", 64);
    intro.Vrs = s.Image(panel, "Vrs", {-23, 900}, {120, 120}, SceneSprite("versus/vs", {120, 120}));
    Label(s, intro.Vrs.Get(), "VS", 56);
    intro.MyPanel = s.Panel(panel, "MyPanel", {-200, 0}, {360, 480}, SceneSprite("versus/my_bg", {360, 480}));
    intro.OtherPanel = s.Panel(panel, "OtherPanel", {200, 0}, {360, 480});
    // Both player panels start with no width or height. They are active but can't be seen until
    // their scale is raised, and the bars and name inside them grow along with them.
    intro.MyPanel->SetLocalScale({0, 0, 1});
    intro.OtherPanel->SetLocalScale({0, 0, 1});
    // Each bar fills over a track of its own, so a short fill still reads as a bar.
    for (GameObject* side : {intro.MyPanel.Get(), intro.OtherPanel.Get()})
        ImageIn(s, side, side->name + "BarTrack", {0, -200}, {300, 30}, SceneSprite("ui/bar_back", {300, 30}));
    intro.MyBar = ImageIn(s, intro.MyPanel.Get(), "MyBar", {0, -200}, {300, 30}, SceneSprite("versus/bar", {300, 30}));
    intro.OtherBar = ImageIn(s, intro.OtherPanel.Get(), "OtherBar", {0, -200}, {300, 30}, SceneSprite("versus/bar", {300, 30}));
    intro.OtherBar->SetFillAmount(0);  // the opponent's bar fills from empty, as the player's does
    intro.PlayerName = TextIn(s, intro.MyPanel.Get(), "PlayerName", {0, -150});
    // The backdrop lies under everything else on the panel.
    intro.BackBg = s.Image(panel, "BackBg", {0, 0}, {1080, 1920}, SceneSprite("versus/back", {1080, 1920}));
    // It is created after the title, emblem and player panels, so without this move it would cover
    // them.
    intro.BackBg->SetAsFirstSibling();
    intro.flowers1 = Hidden(s.Image(panel, "flowers1", {-400, 620}, {200, 200}, SceneSprite("versus/flowers", {200, 200})));
    intro.flowers2 = Hidden(s.Image(panel, "flowers2", {400, 620}, {200, 200}, SceneSprite("versus/flowers", {200, 200})));
    intro.flowers3 = Hidden(s.Image(panel, "flowers3", {-400, -700}, {200, 200}, SceneSprite("versus/flowers", {200, 200})));
    intro.flowers4 = Hidden(s.Image(panel, "flowers4", {400, -700}, {200, 200}, SceneSprite("versus/flowers", {200, 200})));
    intro.TransitionSound = &s.Object("TransitionSound", panel)->AddComponent<engine::AudioSource>(engine::AudioClip{"TransitionSound", 0.3f});

    // The whole strip is hidden, cards included, so activating this one object is enough to bring
    // up the event choice.
    GameObject* cards = Hidden(s.Panel(panel, "EventsCard", {0, -420}, {1000, 300}));
    intro.EventsCard = cards;
    cards->AddComponent<CardsAppear>();
    // The strip's entrance ends in the event choice.
    auto& strip = cards->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "CardsIn", .length = 1.0f, .events = {{1.0f, "ActiveEvent"}}},
        {.name = "SelectionAnim", .length = 0.5f},
    });
    strip.defaultState = "CardsIn";
    // Cards are 250 apart and centred on the strip: x is -375, -125, 125 and 375. At 220 wide,
    // that leaves gaps of 30 and keeps the outer edges at 485, inside the strip's half width of
    // 500.
    for (int i = 0; i < 4; ++i) {
        GameObject* card = s.Image(cards, fmt::format("EventCard{}", i + 1), {-375.0f + 250.0f * float(i), 0}, {220, 280},
                                   SceneSprite(fmt::format("versus/event_{}", i + 1), {220, 280}));
        Label(s, card, kEventTitles[i], 34, {0, 40});
        // The chosen event glows through, its name still readable.
        GameObject* glow = Hidden(s.Image(card, fmt::format("GlowCard{}", i + 1), {0, 0}, {240, 300}));
        glow->GetComponent<engine::Image>()->color = {1, 0.84f, 0.2f, 0.45f};
        glow->GetComponent<engine::Image>()->raycastTarget = false;
        Label(s, glow, "This match", 30, {0, -60});
        // Arrays count from 0 while object and sprite names count from 1: index 2 is Cultural
        // Elegance, shown on EventCard3 with versus/event_3 and lit by GlowCard3. Reordering the
        // titles alone would put names on the wrong pictures.
        intro.GlowCards[size_t(i)] = glow;
        intro.VideoBtns[size_t(i)] = s.Button(card, fmt::format("VideoBtn{}", i + 1), {0, -110}, {180, 60}, SceneSprite("ui/video_button", {180, 60}));
        Label(s, intro.VideoBtns[size_t(i)].Get(), "Video", 30);
    }
    GameObject* start = Hidden(s.Button(panel, "startBtn", {0, -690}, {400, 120}, SceneSprite("versus/start", {400, 120})));
    Label(s, start, "Start");
    // The button is both inactive and scaled to zero, so showing it takes two steps: activate it
    // and raise its scale. Activating it alone would leave nothing to see or press.
    start->SetLocalScale({0, 0, 1});
    s.OnClick(start, verses, "CloseTheVerses");
    intro.startBtn = start;

    // The two-sided backdrop lies behind the player panels, its faces where the panels settle.
    GameObject* backdrop = s.Panel(panel, "TowSidedBg", {0, 300}, {1080, 600});
    // Index 1 puts it directly above BackBg, which was moved to index 0 earlier. Doing this before
    // BackBg's own move would leave the two in a different order.
    backdrop->SetSiblingIndex(1);
    auto& faces = backdrop->AddComponent<TowSidedBg>();
    faces.PlayerFace = ImageIn(s, backdrop, "PlayerFace", {-200, 60}, {200, 200});
    faces.OponentFace = ImageIn(s, backdrop, "OponentFace", {200, 60}, {200, 200});
    faces.PlayerID = TextIn(s, backdrop, "PlayerID", {-200, -100});
    faces.OpenentID = TextIn(s, backdrop, "OpenentID", {200, -100});
    // The player's picture comes from the screen's own profile photos, so b.screen must have them
    // set before this builder runs.
    faces.MyIamge = b.screen.MyProfilePhotos;
    faces.VsParticle = &s.Object("VsParticle", backdrop)->AddComponent<engine::ParticleSystem>();
    intro.Vrs->SetAsLastSibling();  // the emblem stands over both panels
}

// The opponent's figure: one layer per slot with its own shapes (the first and last two are
// never drawn, so every slot carries at least four).
void BuildOpponentFigure(ContestBuild& b, OtherChareterData& r, GameObject* parent) {
    // The figure stays hidden as a whole while its layers are left active, so one SetActive call
    // on it brings up the complete opponent.
    GameObject* figure = Hidden(b.s.Object("OtherCharacter", parent, {153, 100, 90.4f}));
    r.OtherCharacter = figure;
    // Both lists get their full length first because the loop writes by slot index and doesn't
    // append. Entry n in either list belongs to slot n.
    r.OtherCharWareAbles.assign(kSlotCount, nullptr);
    r.OtherCharWareAblesScript.assign(kSlotCount, nullptr);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const ContestCategory& c = ContestCategoryOf(slot);
        const std::string name = std::string(c.name);
        // The place comes from the bride's own layout, so the opponent's clothes line up with one
        // another just as the player's do.
        const LayerPlace place = BrideLayerPlace(c.slot);
        GameObject* layer = b.s.Image(figure, "Other" + name, place.position, place.size,
                                      SceneSprite("opponent/" + name + "_default", place.size));
        layer->GetComponent<engine::Image>()->raycastTarget = false;
        auto& family = layer->AddComponent<DressUp>();
        family.targetChObject = layer;
        // A category with 2 tiers still gets 4 shapes, numbered 01 to 04. Leaving out the first
        // and the last two then leaves index 1 to draw; with 3 shapes nothing would be left. A
        // category with 10 tiers keeps all 10.
        const int shapes = std::max<int>(4, int(c.tiers.size()));
        for (int i = 1; i <= shapes; ++i)
            family.TargetChObjectShapesAssign.push_back(SceneSprite(fmt::format("opponent/{}_{:02}", name, i), place.size));
        // Hair alone carries a list of positions, one for each shape, so both lists can be read
        // with the same index. All entries are the same point for now.
        if (c.slot == myDress::Hair)
            for (int i = 0; i < shapes; ++i) family.TargetChObjectShapesAssignPositions.push_back({-18.6f, 418.5f, 0});
        r.OtherCharWareAbles[size_t(slot)] = layer;
        r.OtherCharWareAblesScript[size_t(slot)] = &family;
        // The face is a child of the skin layer, so it moves and hides with it. There are as many
        // faces as skin shapes, which lets one index pick a matching pair.
        if (c.slot == myDress::Skin) {
            r.OtherFace = ImageIn(b.s, layer, "OtherFace", {-10, 380}, {220, 280});
            for (int i = 1; i <= shapes; ++i) r.OtherFaces.push_back(SceneSprite(fmt::format("opponent/face_{:02}", i), {220, 280}));
        }
    }
    // These sprites are kept apart from the layers so the plain look can be put back after a
    // layer's image has changed. Their sizes come from the same places as the layers, so they fit
    // without resizing.
    r.DefaultLips = SceneSprite("opponent/Lips_default", BrideLayerPlace(myDress::Lips).size);
    r.DefaultHair = SceneSprite("opponent/Hair_default", BrideLayerPlace(myDress::Hair).size);
    r.DefaultEye = SceneSprite("opponent/Eye_default", BrideLayerPlace(myDress::Eye).size);
}

// Builds what follows the verdict: the win and lose panels and the grid of items to unlock. All
// three start hidden under the results root, and their video buttons report to the same
// OtherChareterData.
void BuildCards(ContestBuild& b, OtherChareterData& r, GameObject* parent) {
    engine::SceneBuilder& s = b.s;
    GameObject* cards = Hidden(s.Panel(parent, "UnlockCards", {0, -300}, {1080, 900}));
    r.UnlockCards = cards;
    r.InWin = Hidden(s.Panel(parent, "InWin", {0, 600}, {800, 200}));
    // The audience cheers a win: its comment area comes up with the win panel.
    auto& cheers = s.Object("WinComments", r.InWin.Get())->AddComponent<CommentsGenerator>();
    GameObject* cheer = Hidden(s.Image(cheers.gameObject(), "WinCommentsArea", {0, 180}, {500, 120}, SceneSprite("comments/cheer", {500, 120})));
    cheer->GetComponent<engine::Image>()->raycastTarget = false;
    auto& rise = cheer->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "CheerRise",
         .length = 1.0f,
         .tracks = {engine::AnimationTrack::LocalPosition("", {{0, {0, 120, 0}}, {1.0f, {0, 240, 0}}})}}});
    rise.defaultState = "CheerRise";
    // With the animator off, the cheer rests at y 180. Once enabled, its track carries it from 120
    // up to 240 in one second.
    rise.SetEnabled(false);
    cheers.PlayerCommentsArea = cheer;
    r.InLose = Hidden(s.Panel(parent, "InLose", {0, 600}, {800, 200}));
    Label(s, VideoPaidButton(s, r.InLose.Get(), "GetExtraTimeBtn", {0, -100}, {300, 100}, r, "GetExtraTime", "ExtraTime_Ad"),
          "Extra Time (video)", 32);
    Label(s, VideoPaidButton(s, cards, "UnlockAllBtn", {-120, -420}, {400, 100}, r, "UnlockAllItemsImage", "UnlockAllItems_Ad"),
          "Unlock All (video)", 34);
    GameObject* next = s.Button(cards, "ContinueBtn", {300, -420}, {240, 100}, SceneSprite("ui/continue", {240, 100}));
    s.OnClick(next, r, "NextBtnClicked");
    Label(s, next, "Continue");
    ItemsToUnlock& u = r.itemsToUnlock;
    u.HotTag = SceneSprite("ui/tag_hot", {50, 50});
    u.PremiumTag = SceneSprite("ui/tag_premium", {50, 50});
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string name = std::string(ContestCategoryOf(slot).name);
        // Seven cards to a row, filled left to right and then downwards. Slot 9 is column 2 of row
        // 1, so it lands at x = -450 + 300 = -150 and y = 300 - 200 = 100. Steps of 150 and 200
        // leave gaps of 20 around cards of 130 by 180.
        GameObject* card = s.Image(cards, "Card" + name, {-450.0f + 150.0f * float(slot % 7), 300.0f - 200.0f * float(slot / 7)}, {130, 180});
        // Every list in itemsToUnlock gets one entry per pass, so an index means the same slot in
        // all of them. Skipping a push for some slot would shift every later entry.
        u.itemsImages.push_back(card);
        u.Tag.push_back(s.Image(card, "Tag", {50, 70}, {50, 50}));
        u.Unlocked.push_back(Hidden(s.Image(card, "Unlocked", {0, 0}, {130, 180})));
        u.unlockVediobtn.push_back(
            VideoPaidButton(s, card, "Card" + name + "Video", {0, -70}, {110, 40}, r, "UnlockAsSingelITem", "UnlockItem_Ad", slot));
        Label(s, u.unlockVediobtn.back().Get(), "Video", 24);
        u.ItemsPoints.push_back(TextIn(s, card, "ItemsPoints", {0, -100}));
    }
    // Finds a card by its slot's position in the list, so it must be used after the loop above has
    // filled itemsImages.
    auto cardOf = [&](myDress slot) { return u.itemsImages[size_t(Slot(slot))]; };
    r.longDressCard = cardOf(myDress::LongDress);
    r.FrockCard = cardOf(myDress::Frock);
    r.ShortDresscard = cardOf(myDress::ShortFrock);
    // The field names and the slots differ here: ShirtDress holds the Suit card, and
    // ShortDresscard above holds the ShortFrock one.
    r.ShirtDress = cardOf(myDress::Suit);
    r.earingCard = cardOf(myDress::Earing);
    r.NacklaceCard = cardOf(myDress::Nacklace);
}

void BuildResults(ContestBuild& b, MatchFinish& finish) {
    engine::SceneBuilder& s = b.s;
    // The results live in the submitting panel, so they are enabled when the player submits
    // (their enable resets them) and go when a failed submit hides that panel.
    GameObject* submitting = b.screen.SubmittingPanel.Get();
    // Without a submitting panel the results get a canvas of their own at order 25, under the
    // versus canvas at 30. That canvas is created in this case only.
    GameObject* root = s.Object("OtherChareterData", submitting ? submitting : s.Canvas("ResultsCanvas", 25));
    auto& r = root->AddComponent<OtherChareterData>();
    r.gamecontroler = &b.gameManager;
    r.matchFinish = &finish;
    // MatchFinish and the results point at each other, and the game manager points at the results
    // too. A replacement results object would have to be set in both places.
    finish.otherChareterData = &r;
    b.gameManager.otherChareterData = &r;
    // The layout is centred and made for a height of 1920, so the edges are at 960. This bar spans
    // 1000 to 1200 and starts out of sight; the lower one spans -950 to -1250, all but out of
    // sight. They have to be moved in to be read.
    r.UpBar = s.Panel(root, "UpBar", {0, 1100}, {1080, 200});
    r.UpBar->GetComponent<engine::Image>()->color = {1, 1, 1, 0.25f};  // a light strip behind the two brides
    r.LowerBar = s.Panel(root, "LowerBar", {0, -1100}, {1080, 300}, SceneSprite("results/score_bar", {1080, 300}));
    s.Text(r.LowerBar.Get(), "YourTotalLabel", {-250, 70}, {400, 60}, "You", 36);
    s.Text(r.LowerBar.Get(), "OponetTotalLabel", {250, 70}, {400, 60}, "Opponent", 36);
    r.YourTotalScoreText = TextIn(s, r.LowerBar.Get(), "YourTotalScoreText", {-250, -10}, " 0");
    r.OponetTotalScoreText = TextIn(s, r.LowerBar.Get(), "OponetTotalScoreText", {250, -10}, "0");
    r.PanelForWait = Hidden(s.Panel(root, "PanelForWait", {0, 0}, {800, 500}));
    r.WaitMin = TextIn(s, r.PanelForWait.Get(), "WaitMin", {-60, 0}, "00");
    r.WaitSec = TextIn(s, r.PanelForWait.Get(), "WaitSec", {60, 0}, "00");
    r.WaitOtherIcon = ImageIn(s, r.PanelForWait.Get(), "WaitOtherIcon", {0, 150}, {160, 160});
    r.WaitOtherFlag = ImageIn(s, r.PanelForWait.Get(), "WaitOtherFlag", {100, 150}, {80, 50});
    GameObject* figures = s.Object("Figures", root);
    // Each bride on her own half of the screen, the player's on the left.
    r.MyCharParentObj = s.Object("MyCharParentObj", figures, {-100, 0, 0});
    GameObject* otherParent = s.Object("OtherCharParentObj", figures, {110, 0, 0});
    // Scaling the parents also shrinks their children's offsets. The opponent's figure at local x
    // 153 ends up at 110 + 153 × 0.7, about 217, and not at 263.
    for (GameObject* half : {r.MyCharParentObj.Get(), otherParent}) half->SetLocalScale({0.7f, 0.7f, 1});
    BuildOpponentFigure(b, r, otherParent);
    r.OtherIcon = ImageIn(s, root, "OtherIcon", {300, 800}, {120, 120});
    r.MyIcon = ImageIn(s, root, "MyIcon", {-300, 800}, {120, 120});
    s.Text(root, "MyIconLabel", {-300, 700}, {300, 60}, "You", 40);
    s.Text(root, "OtherIconLabel", {300, 700}, {300, 60}, "Opponent", 40);
    r.NextbtnMultiEvent = Hidden(s.Button(root, "NextbtnMultiEvent", {0, -800}, {300, 100}));
    Label(s, r.NextbtnMultiEvent.Get(), "Next");
    // The result's banners: a coloured plate each, its words large.
    auto banner = [&](const char* name, const char* words, engine::Color plate) {
        // All the banners share one spot, so showing one means the others must be hidden. They
        // have no sprite, and the plate colour is what shows.
        GameObject* go = Hidden(s.Image(root, name, {0, 500}, {600, 200}));
        go->GetComponent<engine::Image>()->color = plate;
        Label(s, go, words, 80);
        return go;
    };
    r.YouWinningImg = banner("YouWinningImg", "You Win!", {1, 0.82f, 0.3f, 1});
    r.LoseImage = banner("LoseImage", "You Lose", {0.55f, 0.6f, 0.75f, 1});
    r.OtherWinnerImg = banner("OtherWinnerImg", "Opponent Wins", {0.85f, 0.55f, 0.6f, 1});
    r.MyPlayerEffect = Hidden(s.Object("MyPlayerEffect", root));
    r.OpponentPlayerEffect = Hidden(s.Object("OpponentPlayerEffect", root));
    // The hands wait beyond the sides: this one spans x -800 to -600, past the screen edge at
    // -540. The held item is a child filling the hand, so it travels along.
    r.PlyerHand = Hidden(s.Image(root, "PlyerHand", {-700, -200}, {200, 200}));
    r.OpponentHand = Hidden(s.Image(root, "OpponentHand", {700, -200}, {200, 200}));
    r.PlayerHandItem = ImageIn(s, r.PlyerHand.Get(), "PlayerHandItem", {0, 0}, {200, 200});
    r.OpponentHandItem = ImageIn(s, r.OpponentHand.Get(), "OpponentHandItem", {0, 0}, {200, 200});
    r.PlayerItemsParticle = Hidden(s.Object("PlayerItemsParticle", root));
    r.opponetItemsParticle = Hidden(s.Object("opponetItemsParticle", root));
    r.tabSound = &s.Object("tabSound", root)->AddComponent<engine::AudioSource>(engine::AudioClip{"tabSound", 0.2f});
    BuildCards(b, r, root);
}

// A comment bubble rises up the audience's side of the screen and out at its top, where it
// goes; its emoji shows as it passes the lower line and hides again at the upper one.
constexpr float kCommentRise = 6;

// Returns a recipe, not an object: the lambda runs for each bubble spawned, long after this call
// has ended. It therefore captures its values by copy and makes a new SceneBuilder from the engine
// it is given.
engine::Template CommentBubble(std::string name, float x, std::string words) {
    return engine::Template{"Comments/" + name, [name, x, words](engine::Engine& e, GameObject* parent) {
        engine::SceneBuilder b(e);
        GameObject* go = b.Image(parent, name, {x, -700}, {420, 120}, SceneSprite("comments/" + name, {420, 120}));
        // The tag goes on the bubble, which carries the collider, and not on the child that is
        // named emoji.
        go->tag = "emoji";
        go->AddComponent<engine::BoxCollider2D>(engine::Vec2{420, 120});
        GameObject* emoji = Hidden(b.Image(go, "emoji", {170, 0}, {80, 80}, SceneSprite("comments/emoji", {80, 80})));
        b.Text(go, "CommentText", {-40, 0}, {320, 100}, words, 36);  // after the emoji, the bubble's first child
        // The audience never takes the player's touches.
        for (GameObject* shown : {go, emoji}) shown->GetComponent<engine::Image>()->raycastTarget = false;
        // The track sets the whole position, so x is repeated in both keys; a zero there would
        // pull the bubble to the middle. It climbs 1800 units in 6 seconds, 300 a second on
        // average.
        go->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
            {.name = "CommentRise",
             .length = kCommentRise,
             .tracks = {engine::AnimationTrack::LocalPosition("", {{0, {x, -700, 0}}, {kCommentRise, {x, 1100, 0}}})}}});
        // The delay equals the length of the rise, so the bubble goes just as it reaches the top.
        // Both use kCommentRise and stay in step when it changes.
        e.Destroy(go, kCommentRise);
        return go;
    }};
}

void BuildComments(engine::SceneBuilder& s) {
    // Over the bride, under the item grids and the bar: the audience never hides what a
    // player picks from.
    GameObject* comments = s.Object("Comments", s.Canvas("CommentsCanvas", 3));
    auto& gen = comments->AddComponent<CommentsGeneratorOnStart>();
    // The two speakers keep to opposite sides, x -300 and 300. At 420 wide the bubbles span -510
    // to -90 and 90 to 510, so they can't overlap each other.
    gen.PlayerCommentsArea = CommentBubble("PlayerComment", -300, "What a lovely bride!");
    gen.OponentCommentsArea = CommentBubble("OponentComment", 300, "Nice look!");
    for (auto [name, y, shows] : {std::tuple{"EmojiShowLine", -250.0f, true}, {"EmojiHideLine", 450.0f, false}}) {
        // The lines are 20 high and the bubbles 120, so contact begins when their centres are 70
        // apart: a rising bubble meets the show line at y -320, before its centre reaches -250.
        GameObject* line = s.Object(name, comments, {0, y, 0});
        line->AddComponent<engine::BoxCollider2D>(engine::Vec2{1080, 20}).isTrigger = true;
        if (shows) line->AddComponent<TriggerCommentPlay>();
        else line->AddComponent<TriggerComment>();
    }
}

// Adds behaviour and contents to panels that were made earlier. A panel that isn't there is
// skipped without a log entry, and the rest are still built.
void BuildPanels(ContestBuild& b) {
    engine::SceneBuilder& s = b.s;
    UIControler& ui = b.screen;
    if (GameObject* up = ui.TimesUpPanel.Get()) {
        auto& t = up->AddComponent<TimesUpPanel>();
        t.sec = TextIn(s, up, "TimesUpSec", {0, 0}, "10");
        t.FailedPanel = b.gameManager.FailedPanelOfMulti;
        t.WantToModifyPanel = ui.WantToSubmitPanelBeforeTime;
        // The panel's wiring: its entrance starts the countdown.
        up->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
            {.name = "TimesUpIn", .length = 0.2f, .events = {{0.1f, "TimerStart"}}},
        }).defaultState = "TimesUpIn";
    }
    if (GameObject* failed = b.gameManager.FailedPanelOfMulti.Get()) {
        auto& f = failed->AddComponent<FailedPanelScript>();
        f.WantToExitPanel = Hidden(s.Panel(failed, "WantToExitPanel", {0, 0}, {600, 400}));
        f.TimerPanel = Hidden(s.Panel(failed, "TimerPanel", {0, 300}, {600, 200}));
    }
    if (GameObject* d = ui.DescriptionPanel.Get()) {
        auto& p = d->AddComponent<DesciptionPanelOpen>();
        // The icon starts far off to the left, spanning x -1146 to -846 where the screen ends at
        // -540, so it has to be moved in before it can be seen.
        p.Icon = s.Image(d, "DescriptionIcon", {-996, -496.8f}, {300, 300});
        p.bg = s.Image(d, "DescriptionBg", {0, 0}, {900, 1200});
        p.bridelTitle = s.Text(d, "bridelTitle", {0, 400}, {800, 80}, "The Bride");
        p.BridelDescription = s.Text(d, "BridelDescription", {0, 0}, {800, 400}, "");
        p.LetsStyleBtn = s.Button(d, "LetsStyleBtn", {0, -500}, {400, 120});
        Label(s, p.LetsStyleBtn.Get(), "Let's Style");
        p.Levebtn = Hidden(s.Button(d, "Levebtn", {400, 800}, {140, 100}));
        Label(s, p.Levebtn.Get(), "Leave", 32);
        s.OnClick(p.LetsStyleBtn.Get(), p, "OnLetsGoBtn");
    }
    BuildComments(s);
}

// The review bar's two answers: back to dressing, or the look confirmed with confetti.
void BuildReviewAnswers(ContestBuild& b, MatchFinish& finish) {
    GameObject* owner = b.gameManager.gameObject();
    // Made before the check on the bar, so MatchFinish has its confetti even when the answers
    // can't be built.
    finish.confettiParticle = &b.s.Object("confettiParticle", owner)->AddComponent<engine::ParticleSystem>();
    GameObject* bar = b.screen.ReviewActionBar.Get();
    // A missing bar is logged and costs the scene these two buttons only; the builders that follow
    // still run.
    if (!bar) return engine::Log::Error("The contest scene has no review bar for its answers");
    GameObject* back = b.s.Button(bar, "ReviewBackBtn", {-300, 0}, {200, 120}, SceneSprite("ui/review_back", {200, 120}));
    b.s.OnClick(back, finish, "BackBtnClicked");
    Label(b.s, back, "Restyle");
    GameObject* ok = b.s.Button(bar, "ReviewOkBtn", {300, 0}, {200, 120}, SceneSprite("ui/review_ok", {200, 120}));
    b.s.OnClick(ok, finish, "OkBtnClickCameraOn");
    Label(b.s, ok, "Done");
}
// The coin bar's own not-enough-coins panel, and the button on the HUD that brings the review
// bar up over the dressed bride.
void BuildFinishButtons(ContestBuild& b, MatchFinish& finish) {
    UIControler& ui = b.screen;
    // The new panel goes beside the existing NeedMoreCoinsPanel, under the same parent. The null
    // test comes first because parent() is called through that pointer.
    GameObject* panels = ui.NeedMoreCoinsPanel ? ui.NeedMoreCoinsPanel->parent() : nullptr;
    // Everything needed is checked before anything is created, so the coin panel and its buttons
    // are built together or not at all.
    if (!panels || !ui.CoinsPanel || !ui.Homebtn) return engine::Log::Error("The contest scene has no HUD for its finish buttons");
    GameObject* coins = Hidden(b.s.Panel(panels, "CoinsBarNeedMoreCoinsPanel", {0, 0}, {1080, 1920}, SceneSprite("ui/panel_dim", {1080, 1920})));
    b.s.Text(coins, "CoinsBarNeedMoreCoinsText", {0, 150}, {800, 120}, "Not enough coins");
    b.s.OnClick(b.s.Button(coins, "CoinsBarNeedMoreCoinsCloseBtn", {0, -300}, {320, 110}, SceneSprite("ui/panel_btn", {320, 110})),
                finish, "Hidediamondspanel");
    ui.CoinsBarNeedMoreCoinsPanel = coins;
    b.s.OnClick(b.s.Button(ui.CoinsPanel.Get(), "CoinsPlusBtn", {120, 0}, {60, 60}, SceneSprite("ui/plus", {60, 60})), finish,
                "ShowDiamondsPanel");
    // The home button's parent serves as the HUD, so the review button shows and hides together
    // with the home button's group.
    GameObject* hud = ui.Homebtn->parent();
    b.s.OnClick(b.s.Button(hud, "ReviewBtn", {430, 60}, {200, 90}, SceneSprite("ui/review", {200, 90})), finish,
                "PreviewBarShow");
}
}  // namespace

void BuildContestResults(ContestBuild& b) {
    // The opponent selection object is placed under the game manager's parent, making it a sibling
    // of the game manager and not its child.
    GameObject* controllers = b.gameManager.gameObject()->parent();
    auto& finish = b.gameManager.gameObject()->AddComponent<MatchFinish>();
    // Set before the builders below hook buttons and results to this component, so no handler can
    // find it without its game manager.
    finish.gameManager = &b.gameManager;
    // The bride's figure is the dressing root that a dragged dress item joins.
    BuildReviewAnswers(b, finish);
    BuildFinishButtons(b, finish);
    BuildOpponentIdentity(b, controllers);
    BuildVersus(b);
    BuildResults(b, finish);
    BuildPanels(b);
}

}  // namespace game
