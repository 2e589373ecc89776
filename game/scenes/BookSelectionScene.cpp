// The scene data of the event level selection "BookSelection".
#include <string>

#include "engine/SceneBuilder.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/selection/SelectionScript.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/SceneTable.h"

namespace game {

namespace {
using engine::GameObject;

// One row of the menu: the title on the button, the name of the SelectionScript handler bound to
// its click, and the scene name handed to that handler as its argument.
struct Level {
    const char* title;
    const char* handler;
    const char* scene;
};
// The position in this table is the level index used in object names, pictures and sounds, so
// reordering rows also changes which picture and jingle a title gets. A row left out would still
// compile, with null strings in its place.
constexpr Level kLevels[SelectionScript::kLevels] = {
    {"Invitation Card", "PlaySceneinvitation", "Invitation card"},
    {"Bouquet", "PlayScenebouquet", "BouquetDecoration"},
    {"Cake", "PlayScenecake", "Cakedecoration"},
};
constexpr engine::Vec2 kLevelSize{640, 340};
constexpr float kTopLevelY = 400;
// Levels run downwards from kTopLevelY: y is 400, 0 and -400. With buttons 340 high this leaves 60
// units between neighbours.
constexpr float kLevelSpacing = 400;
// A level not yet open: its locked picture, dimmed.
constexpr engine::Color kLockedTint{0.6f, 0.6f, 0.65f, 1};

// Adds one level's button and tick to the canvas and appends its objects to the selection's lists.
// Call it once for each index in rising order, because the lists are matched by position.
void BuildLevel(engine::SceneBuilder& s, GameObject* canvas, SelectionScript& selection, int i) {
    const Level& level = kLevels[i];
    const std::string number = std::to_string(i);
    GameObject* button = s.Button(canvas, "Level_" + number, {0, kTopLevelY - kLevelSpacing * float(i)}, kLevelSize,
                                  SceneSprite("book/level_locked", kLevelSize));
    button->GetComponent<engine::Image>()->color = kLockedTint;
    // Players see levels counted from 1, while object and picture names count from 0: index 0 is
    // "Level_0" but reads "Level 1".
    Label(s, button, "Level " + std::to_string(i + 1), 40, {0, 110});
    Label(s, button, level.title, 52, {0, -110});
    s.OnClick(button, selection, level.handler, std::string(level.scene));
    // Shown by the selection's start, scaled in from nothing, pressable once all are in.
    button->SetLocalScale({0, 0, 0});
    button->GetComponent<engine::Button>()->SetEnabled(false);
    button->SetActive(false);
    selection.SelectionS.push_back(button);
    // The level's own picture is just handed over here; the button itself starts with the locked
    // one.
    selection.ActivatedBtns.push_back(SceneSprite("book/level_" + number, kLevelSize));

    // A child of the canvas, not of the button, so it keeps its own scale while the button grows.
    // It sits 260 right of and 110 above the button's position, near the upper right corner.
    GameObject* tick = s.Image(canvas, "Tick_" + number, {260, kTopLevelY - kLevelSpacing * float(i) + 110}, {110, 110},
                               SceneSprite("ui/tick", {110, 110}));
    // Lets a tap on the tick through to the button beneath it.
    tick->GetComponent<engine::Image>()->raycastTarget = false;
    tick->SetLocalScale({0, 0, 0});
    tick->SetActive(false);
    selection.Ticks.push_back(tick);
}
}  // namespace

// Builds the whole screen: background, selection script, title, coin bar, sounds, levels and the
// back button. The script is made early because the later steps store their objects in it or bind
// clicks to it.
void BuildBookSelectionScene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    // The picture fills the 1080 x 1920 layout and takes no part in touch handling.
    s.Image(canvas, "Background", {0, 0}, {1080, 1920}, SceneSprite("book/background", {1080, 1920}))
        ->GetComponent<engine::Image>()
        ->raycastTarget = false;
    auto& selection = s.Object("SelectionScript", canvas)->AddComponent<SelectionScript>();
    s.Text(canvas, "Title", {0, 740}, {900, 110}, "Mini Games", 72);
    GameObject* coins = s.Image(canvas, "CoinsBar", {300, 860}, {300, 100}, SceneSprite("ui/coin_bar", {300, 100}));
    selection.CoinsAre = s.Text(coins, "CoinsAre", {40, 0}, {180, 70}, "0", 44)->GetComponent<engine::Text>();
    GameObject* sounds = s.Object("Sounds");
    selection.tapsound = &s.Object("tapsound", sounds)->AddComponent<engine::AudioSource>(engine::AudioClip{"tap", 0.2f});
    for (int i = 0; i < SelectionScript::kLevels; ++i) {
        // Pushed in the same pass as the level's button, so sound i and button i belong together.
        selection.sceneNameSound.push_back(&s.Object("sceneNameSound_" + std::to_string(i), sounds)
                                                ->AddComponent<engine::AudioSource>(engine::AudioClip{"jingle_" + std::to_string(i), 1.2f}));
        BuildLevel(s, canvas, selection, i);
    }
    GameObject* back = s.Button(canvas, "BackBtn", {-360, -840}, {280, 110}, SceneSprite("ui/home", {280, 110}));
    Label(s, back, "Back");
    // Bound without an argument, unlike the level buttons, which pass a scene name.
    s.OnClick(back, selection, "Back");
}

}  // namespace game
