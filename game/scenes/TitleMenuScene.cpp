// The scene data of the title menu "MainMenuOrlen".
#include <string>

#include "engine/SceneBuilder.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frontend/MainMenuScript.h"
#include "game/frontend/SoundIcon.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/SceneTable.h"

namespace game {

namespace {
using engine::GameObject;

// Builds the title menu around one MainMenuScript. The main buttons come from a table and are
// bound to the script's methods by name, while the script gets the play button, the progress bar,
// the sounds and the popups through its fields. The popups are built last, so they come after the
// rest of the canvas's children, and start hidden.
struct MenuButton {
    const char* name;
    engine::Vec2 position;
    engine::Vec2 size;
    const char* handler;
    const char* label;
};
constexpr MenuButton kButtons[] = {
    {"Playbtn", {0, -200}, {420, 140}, "Play", "Play"},
    {"PrivacyBtn", {-300, -700}, {260, 100}, "PrivacyClick", "Privacy"},
    {"RateBtn", {0, -700}, {260, 100}, "YesRateApp", "Rate Us"},
    {"MoreGamesBtn", {300, -700}, {260, 100}, "MoreGm", "More Games"},
};

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// Both buttons report to the menu script and nothing here closes the panel, so that is left to the
// script. The panel is returned for the caller to put in PopUps.
GameObject* BuildPrivacy(engine::SceneBuilder& s, GameObject* canvas, MainMenuScript& menu) {
    GameObject* panel = Hidden(s.Panel(canvas, "TitlePrivacyPanel", {0, 0}, {900, 900}));
    s.Text(panel, "TitlePrivacyText", {0, 200}, {800, 200}, "Read how we look after your data.", 40);
    GameObject* visit = s.Button(panel, "TitleVisitSiteBtn", {0, -50}, {360, 110});
    s.OnClick(visit, menu, "VisitSite");
    Label(s, visit, "Privacy Policy");
    GameObject* accept = s.Button(panel, "TitleAcceptPrivacyBtn", {0, -250}, {360, 110});
    s.OnClick(accept, menu, "AcceptPrivacy");
    Label(s, accept, "Accept");
    return panel;
}

// The exit popup; its answers switch a mood face on whose animation ends in the answer.
GameObject* BuildExit(engine::SceneBuilder& s, GameObject* canvas, MainMenuScript& menu) {
    GameObject* panel = Hidden(s.Panel(canvas, "TitleExitPanel", {0, 0}, {860, 700}));
    s.Text(panel, "TitleExitQuestion", {0, 200}, {760, 120}, "Leave the game?");
    struct Mood {
        const char* name;
        const char* call;
        double after;
        engine::Ref<GameObject> MainMenuScript::*slot;
    };
    // The last column is a pointer to a member, so one loop can fill both menu.sad and menu.happy.
    // The sad face names PanelOff as its end call with a time of 1.0, the happy one NoExitBtn with
    // 0.5.
    const Mood moods[] = {{"sad", "PanelOff", 1.0, &MainMenuScript::sad}, {"happy", "NoExitBtn", 0.5, &MainMenuScript::happy}};
    for (const Mood& m : moods) {
        // Starts hidden, because switching the face on is what sets the answer going. The sprite's
        // name is put together from the mood: "sad" loads "ui/mood_sad".
        GameObject* face = Hidden(s.Image(panel, m.name, {0, 30}, {180, 180}, SceneSprite(std::string("ui/mood_") + m.name, {180, 180})));
        auto& mood = face->AddComponent<MoodScript>();
        mood.endCall = m.call;
        mood.endsAfter = m.after;
        menu.*(m.slot) = face;
    }
    GameObject* yes = s.Button(panel, "TitleExitYesBtn", {-200, -220}, {300, 110});
    Label(s, yes, "Yes");
    GameObject* no = s.Button(panel, "TitleExitNoBtn", {200, -220}, {300, 110});
    Label(s, no, "No");
    // The Ref is copied when the listener is made, so the loop above must have filled menu.sad and
    // menu.happy first; a later change to those fields would not reach the buttons. The answers
    // don't call the menu directly: Yes shows the sad face and No the happy one.
    yes->GetComponent<engine::Button>()->onClick.AddListener([f = menu.sad] { if (f) f->SetActive(true); });
    no->GetComponent<engine::Button>()->onClick.AddListener([f = menu.happy] { if (f) f->SetActive(true); });
    return panel;
}
}  // namespace

void BuildTitleMenuScene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    s.Image(canvas, "Background", {0, 0}, {1080, 1920}, SceneSprite("title/background", {1080, 1920}))
        ->GetComponent<engine::Image>()
        ->raycastTarget = false;
    s.Text(canvas, "Title", {0, 500}, {900, 160}, "Bridal Styling", 72);
    auto& menu = s.Object("MainMenu", canvas)->AddComponent<MainMenuScript>();
    GameObject* sounds = s.Object("Sounds");
    for (int i = 1; i <= 3; ++i)
        menu.SoundsArray.push_back(&s.Object("Click" + std::to_string(i), sounds)->AddComponent<engine::AudioSource>());
    for (const MenuButton& b : kButtons) {
        GameObject* button = s.Button(canvas, b.name, b.position, b.size);
        s.OnClick(button, menu, b.handler);
        Label(s, button, b.label, 40);
    }
    // Finds the button by the name in the first row of kButtons, so it has to follow the loop, and
    // that name must change in both places.
    menu.Playbtn = canvas->Find("Playbtn");
    GameObject* back = s.Image(canvas, "PlayBarBack", {0, -380}, {620, 50}, SceneSprite("ui/bar_back", {620, 50}));
    menu.Bar = s.Image(back, "Bar", {0, 0}, {616, 46}, SceneSprite("ui/bar_fill", {616, 46}))->GetComponent<engine::Image>();
    // Starts empty; the bar is 4 smaller than its back, which leaves a thin rim around it.
    menu.Bar->SetFillAmount(0);
    s.OnClick(s.Button(canvas, "sound", {440, 860}, {110, 110}, BagSoundSprite(true)), menu, "SoundOnOff");
    // The order sets the index in PopUps: privacy is 0 and exit is 1. Swapping the lines would
    // change which popup an index means.
    menu.PopUps.push_back(BuildPrivacy(s, canvas, menu));
    menu.PopUps.push_back(BuildExit(s, canvas, menu));
}

}  // namespace game
