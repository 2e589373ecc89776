// The scene data of the older selection screens "MainSelectionOrlen", "SelectionMultiEvents"
// and "SelectionFreeMode".
#include <string>

#include "engine/SceneBuilder.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frontend/RatePopup.h"
#include "game/frontend/SelectionScene.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/SceneTable.h"

namespace game {

namespace {
using engine::GameObject;

// Two levels to a page make three pages. BuildList has the 2 and the 3 written out, so a change
// here needs its page sum, page-mark loop and "of 3" text changed too.
constexpr int kLevels = 6;
// Where the list rests once slid in; its children sit so that this shows them mid-screen.
constexpr engine::Vec2 kShownOffset{-3.5022f, 1690.276f};

// Returns its argument so that a creation call can be wrapped and still yield the object.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

struct Screen {
    const char* title;
    bool free;  // the free list, else the challenge list
};

GameObject* Cross(engine::SceneBuilder& s, GameObject* panel, std::string name, SelectionScene& screen, const char* handler) {
    GameObject* cross = s.Button(panel, std::move(name), {330, 230}, {110, 90});
    Label(s, cross, "Close", 30);
    s.OnClick(cross, screen, handler);
    return cross;
}

// Leaves the pop-up inactive. The name is copied into the panel, not moved, because the text's
// name is built from it on the next line.
GameObject* PopUp(engine::SceneBuilder& s, GameObject* canvas, std::string name, std::string words) {
    GameObject* pop = Hidden(s.Panel(canvas, name, {0, 0}, {820, 600}));
    s.Text(pop, name + "Text", {0, 60}, {740, 200}, std::move(words), 40);
    return pop;
}

// Fills screen.PopUps, so it must run before BuildList, which takes the locked pop-up from there
// for its covers.
void BuildPopUps(engine::SceneBuilder& s, GameObject* canvas, SelectionScene& screen) {
    GameObject* info = PopUp(s, canvas, "InfoPopUp", "Dress the bride for each event and win the judges over.");
    Cross(s, info, "InfoCrossBtn", screen, "CrossFull");
    GameObject* locked = PopUp(s, canvas, "LockedPopUp", "Play the levels before to open this one.");
    Cross(s, locked, "LockedCrossBtn", screen, "Crosshalf");
    GameObject* rate = PopUp(s, canvas, "RateUsPopUp", "Enjoying the game? Rate us!");
    Cross(s, rate, "RateCrossBtn", screen, "CrossRate");
    GameObject* rateNow = s.Button(rate, "RateNowBtn", {0, -180}, {300, 100});
    s.OnClick(rateNow, screen, "YesRateApp");
    Label(s, rateNow, "Rate Now");
    // The order counts: BuildList reads index 1 as the locked pop-up.
    screen.PopUps = {info, locked, rate};
    auto& prompt = screen.gameObject()->AddComponent<PopupHandler_TQ>();
    prompt.SetEnabled(false);  // the screen's start decides
    prompt.rateUsPopUp = rate;
    GameObject* infoBtn = s.Button(canvas, "InfoBtn", {430, 860}, {150, 100});
    Label(s, infoBtn, "Info", 34);
    // The listener holds a Ref and tests it, so a press after the pop-up is gone does nothing.
    infoBtn->GetComponent<engine::Button>()->onClick.AddListener([info = engine::Ref<GameObject>(info)] { if (info) info->SetActive(true); });
}

// Three pages of two levels on "Content1"; "Content2" carries the page marks the other way.
GameObject* BuildList(engine::SceneBuilder& s, GameObject* canvas, SelectionScene& screen, bool free) {
    GameObject* view = s.Image(canvas, "LevelsView", {0, 0}, {1080, 1000}, SceneSprite("selection/list_back", {1080, 1000}));
    view->GetComponent<engine::Image>()->raycastTarget = false;
    auto& scroll = view->AddComponent<engine::ScrollRect>();
    scroll.SetEnabled(false);  // on once the list has slid in
    // Starts low: Content1 sits at -2400 + 1690.276 + 100 = -609.724 against the view, under the
    // lower edge at -500, and comes into sight as the content moves up.
    GameObject* content = s.Object("Content", view, {-3.5022f, -2400, 0});
    scroll.content = content;
    screen.Content = content;
    GameObject* strip1 = s.Object("Content1", content, {kShownOffset.x, kShownOffset.y + 100, 0});
    GameObject* strip2 = s.Object("Content2", content, {kShownOffset.x - 1100, kShownOffset.y - 420, 0});
    // The level keys start with this prefix. Both challenge screens pass free as false, so they
    // share the keys "ChallengeLevel2" to "ChallengeLevel6".
    const std::string prefix = free ? "FreeLevel" : "ChallengeLevel";
    const std::string scene = free ? "Starvane" : "Multi-Starvane";
    GameObject* locked = screen.PopUps[1].Get();
    for (int n = 1; n <= kLevels; ++n) {
        int page = (n - 1) / 2;
        // Pages stand 550 apart with two levels 130 either side of each centre: level 1 is at
        // -130, level 2 at 130, level 3 at 550 - 130 = 420 and level 6 at 1100 + 130 = 1230.
        engine::Vec2 at{550.0f * float(page) + ((n - 1) % 2 == 0 ? -130.0f : 130.0f), 0};
        GameObject* level = s.Button(strip1, prefix + std::to_string(n) + "Btn", at, {220, 300},
                                     SceneSprite("selection/level_" + std::to_string(n), {220, 300}));
        Label(s, level, "Level " + std::to_string(n), 36);
        // Both handlers are wired to the same press: the first is given the level number, the
        // second the scene name, which is the same for each level of a list.
        s.OnClick(level, screen, "EventSelection", n);
        s.OnClick(level, screen, "EventName", scene);
        // Level 1 gets no cover and no entry in the lists below, so index 0 in them stands for
        // level 2.
        if (n == 1) continue;  // always open
        // A locked level has its own button off and a cover of the same size on top; the cover
        // takes the press and shows the locked pop-up instead.
        level->GetComponent<engine::Button>()->SetEnabled(false);
        GameObject* cover = s.Button(level, prefix + std::to_string(n) + "Lock", {0, 0}, {220, 300}, SceneSprite("selection/lock", {220, 300}));
        cover->GetComponent<engine::Button>()->onClick.AddListener([p = engine::Ref<GameObject>(locked)] { if (p) p->SetActive(true); });
        // Just one set of three lists is filled, the free or the challenge one; the other set is
        // left as it was.
        auto& buttons = free ? screen.FreeModeEvents_ButtonArray : screen.ChallengeModeEvents_ButtonArray;
        auto& covers = free ? screen.FreeModeEvents_Array : screen.ChallengeModeEvents_Array;
        auto& keys = free ? screen.FreeMode_LevelsName : screen.Challenge_LevelsName;
        // The three lists grow together and must stay in step: index i holds the button, cover and
        // key of level i + 2, so index 1 is level 3 with, say, "FreeLevel3".
        buttons.push_back(level);
        covers.push_back(cover);
        keys.push_back(prefix + std::to_string(n));
    }
    // The marks run right to left: page 1 at 1100, page 2 at 550, page 3 at 0. Content2 starts
    // 1100 to the left, which puts page 1's mark in the middle; shifting the strip right by 550
    // brings page 2's there.
    for (int page = 0; page < 3; ++page)
        s.Text(strip2, "PageMark" + std::to_string(page + 1), {550.0f * float(2 - page), 0}, {300, 60},
               "Page " + std::to_string(page + 1) + " of 3", 34);
    return view;
}

// The arrows are stored on the screen as well as wired to it, so the screen can reach them later.
void BuildPaging(engine::SceneBuilder& s, GameObject* canvas, SelectionScene& screen) {
    screen.Leftbtn = s.Button(canvas, "LeftBtn", {-430, -100}, {150, 120});
    Label(s, screen.Leftbtn.Get(), "<", 60);
    s.OnClick(screen.Leftbtn.Get(), screen, "LeftClick");
    screen.Rightbtn = s.Button(canvas, "RightBtn", {430, -100}, {150, 120});
    Label(s, screen.Rightbtn.Get(), ">", 60);
    s.OnClick(screen.Rightbtn.Get(), screen, "RightClick");
}

// Builds what the three screens share and returns the screen component for the caller to add to.
// The component is made first because the later steps wire their buttons to it, and the pop-ups
// come before the list, which needs the locked one.
SelectionScene& BuildCommon(engine::SceneBuilder& s, GameObject* canvas, const char* title, bool free) {
    s.Text(canvas, "Title", {0, 700}, {900, 120}, title, 60);
    auto& screen = s.Object("SelectionScreen", canvas)->AddComponent<SelectionScene>();
    GameObject* sounds = s.Object("Sounds");
    for (int i = 1; i <= 3; ++i)
        screen.SoundsArray.push_back(&s.Object("Click" + std::to_string(i), sounds)->AddComponent<engine::AudioSource>());
    GameObject* coins = s.Image(canvas, "CoinsBar", {0, 860}, {240, 80}, SceneSprite("ui/coin_bar", {240, 80}));
    screen.CoinsAre = s.Text(coins, "CoinsAre", {30, 0}, {160, 60}, "00")->GetComponent<engine::Text>();
    BuildPopUps(s, canvas, screen);
    BuildList(s, canvas, screen, free);
    BuildPaging(s, canvas, screen);
    GameObject* hub = s.Button(canvas, "HubBtn", {-430, 860}, {170, 100});
    Label(s, hub, "Hub", 36);
    s.OnClick(hub, screen, "EventName", std::string("EventSelection"));
    // The pop-ups above everything else.
    for (auto& p : screen.PopUps) p->SetAsLastSibling();
    return screen;
}

// The label is a child of the button, so hiding or moving the button takes its words along.
GameObject* Button(engine::SceneBuilder& s, GameObject* canvas, const char* name, engine::Vec2 at, const char* label) {
    GameObject* b = s.Button(canvas, name, at, {300, 110});
    Label(s, b, label, 36);
    return b;
}
}  // namespace

// Two layouts share the canvas: the full one, shown, and an alternative holding just a title,
// hidden. SelectionAb_Test sits on the canvas, outside both, so it stays active whichever layout
// is off.
void BuildMainSelectionOrlenScene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    GameObject* layout = s.Object("DefaultLayout", canvas);
    SelectionScene& screen = BuildCommon(s, layout, "Choose a Bride", false);
    s.OnClick(Button(s, layout, "FreeModeBtn", {-200, -650}, "Free Mode"), screen, "EventName", std::string("SelectionFreeMode"));
    s.OnClick(Button(s, layout, "MultiBtn", {200, -650}, "Contests"), screen, "MultiSelection");
    GameObject* ab = Hidden(s.Object("AbTestLayout", canvas));
    s.Text(ab, "AbTestTitle", {0, 0}, {900, 120}, "Choose a Bride", 60);
    auto& test = canvas->AddComponent<SelectionAb_Test>();
    test.default_Selection = layout;
    test.abtest_Selection = ab;
}

void BuildSelectionMultiEventsScene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    SelectionScene& screen = BuildCommon(s, canvas, "Contest Events", false);
    for (int i = 1; i <= 2; ++i) {
        // The buttons land at x -200 and 200. The c_str() pointer comes from a temporary string
        // that lives until the end of this statement, long enough for the call.
        GameObject* b = Button(s, canvas, ("PremiumEventBtn" + std::to_string(i)).c_str(), {-200.0f + 400.0f * float(i - 1), -500}, "Premium");
        b->GetComponent<engine::Button>()->SetEnabled(false);
        GameObject* lock = s.Image(b, "PremiumEvent" + std::to_string(i), {0, 0}, {300, 110}, SceneSprite("selection/lock", {300, 110}));
        // The lock is only a picture and takes no presses; the button under it is what is switched
        // off.
        lock->GetComponent<engine::Image>()->raycastTarget = false;
        // Button and lock are pushed together, so the same index in both lists means the same
        // premium event.
        screen.lockedbtn.push_back(b);
        screen.Lockimages.push_back(lock);
    }
    s.OnClick(Button(s, canvas, "RestoreBtn", {0, -650}, "Restore"), screen, "UnlockItemsPurchased");
    // BuildCommon raised the pop-ups before the premium and restore buttons existed; without
    // raising them again those buttons would be drawn over an open pop-up.
    for (auto& p : screen.PopUps) p->SetAsLastSibling();
}

void BuildSelectionFreeModeScene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    SelectionScene& screen = BuildCommon(s, canvas, "Free Styling", true);
    auto& scoring = s.Object("Scoring", canvas)->AddComponent<ScoringScene>();
    scoring.SceneName = "TotalFreeModeRatings";
    scoring.LevelPlayed = "LevelPlayed";
    s.Text(canvas, "FreeModeScoreLabel", {-120, -500}, {300, 70}, "Ratings", 40);
    scoring.Score = s.Text(canvas, "FreeModeScore", {120, -500}, {200, 70}, "0", 40)->GetComponent<engine::Text>();
    // Made after the shared parts, so as a later sibling it is drawn over the list and the other
    // pop-ups.
    GameObject* congo = Hidden(s.Panel(canvas, "congoUnlockPanel", {0, 0}, {820, 600}));
    s.Text(congo, "CongoText", {0, 60}, {740, 200}, "A new level is open!", 48);
    GameObject* cross = s.Button(congo, "CongoCrossBtn", {330, 230}, {110, 90});
    Label(s, cross, "Close", 30);
    cross->GetComponent<engine::Button>()->onClick.AddListener([c = engine::Ref<GameObject>(congo)] { if (c) c->SetActive(false); });
    screen.congoUnlockPanel = congo;
}

}  // namespace game
