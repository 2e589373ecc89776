// "Starvane Paint"'s help: a button that drops a panel telling what the screen's toys do,
// lifted over the star canvas while it is up.
#include "engine/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/frontend/CanvasCamera.h"
#include "game/frontend/EffectSlides.h"
#include "game/frontend/FrontSwitches.h"
#include "game/frontend/HelpText.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/PaintBuild.h"
#include "game/scenes/SceneLabels.h"

namespace game {

namespace {
using engine::GameObject;

constexpr const char* kHelp =
    "Tap the six stars to light the bar at the top. Catch the bonus star when it flies by. "
    "Pick a colour and touch anywhere to paint. Hold and drag the bar to count seconds.";

// Builds the panel with its components wired and hides it as the last step. The assistant keeps a
// plain pointer to the writer; both sit on this panel and so share its lifetime.
GameObject* BuildPanel(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* panel = s.Panel(canvas, "HelpPanel", {0, 100}, {900, 900}, SceneSprite("ui/privacy_panel", {900, 900}));
    // Repeats the place given to the panel above; moving the panel means changing both.
    panel->AddComponent<ScrollerMoveVerticel>().Pos = {0, 100, 0};
    panel->AddComponent<CloseBtn>();
    s.Text(panel, "HelpTitle", {0, 330}, {760, 90}, "How to play", 56);
    GameObject* text = s.Text(panel, "HelpText", {0, 40}, {760, 420}, kHelp, 40);
    auto& writer = panel->AddComponent<Text_Writer>();
    auto& assistant = panel->AddComponent<Ui_Assistant>();
    assistant.Text_Writer = &writer;
    assistant.MessageText = text;
    assistant.Display_Text = kHelp;
    panel->SetActive(false);
    return panel;
}
}  // namespace

// The canvas must already carry a Canvas component, whose order is changed while the help is up.
void BuildHelpPanel(engine::SceneBuilder& s, GameObject* canvas) {
    auto& order = canvas->AddComponent<Dont_Destroy>();
    order.canvas = canvas->GetComponent<engine::Canvas>();
    GameObject* panel = BuildPanel(s, canvas);
    GameObject* help = s.Button(canvas, "HelpBtn", {-250, 860}, {140, 100}, SceneSprite("ui/panel_btn", {140, 100}));
    Label(s, help, "Help", 34);
    // Added before the other two listeners: the assistant sits on the panel, so the panel should
    // be active by the time its text is started.
    help->GetComponent<engine::Button>()->onClick.AddListener([p = engine::Ref<GameObject>(panel)] {
        if (p) p->SetActive(true);
    });
    s.OnClick(help, order, "SetOrder");
    s.OnClick(help, *panel->GetComponent<Ui_Assistant>(), "OnCheckStartText");
    GameObject* ok = s.Button(panel, "HelpOkBtn", {0, -330}, {300, 110}, SceneSprite("ui/accept", {300, 110}));
    Label(s, ok, "OK");
    s.OnClick(ok, *panel->GetComponent<CloseBtn>(), "closeBtn");
    // Undoes the SetOrder of the help button; each way of closing the panel needs this pair, or
    // the canvas would keep its raised order.
    s.OnClick(ok, order, "SetOrderAfter");
}

}  // namespace game
