// What the contest and the free-mode contests share beyond the match itself: the event's
// description (which slows the match while it is read), the back panel of the device's back
// key, the bride's entrance hook into the set-up, and the two draggable props.
#include <string>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ContestBackKey.h"
#include "game/core/DesciptionPanelOpen.h"
#include "game/core/DragItems.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameManager.h"
#include "game/core/MatchFinish.h"
#include "game/core/TowSidedBg.h"
#include "game/core/UIControler.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/SceneLabels.h"

namespace game {

namespace {
using engine::GameObject;

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

void FillDescription(ContestBuild& b) {
    auto* panel = b.screen.DescriptionPanel ? b.screen.DescriptionPanel->GetComponent<DesciptionPanelOpen>() : nullptr;
    if (!panel) return engine::Log::Error("The contest scene has no description panel to fill");
    if (auto* words = panel->BridelDescription ? panel->BridelDescription->GetComponent<engine::Text>() : nullptr) {
        words->text = "Pick a main dress, shoes, earrings, a necklace, eyes, lips and hair before the clock runs out. "
                      "The match waits while you read.";
        words->fontSize = 40;
    }
    if (auto* card = panel->bg ? panel->bg->GetComponent<engine::Image>() : nullptr)
        card->sprite = SceneSprite("ui/privacy_panel", {900, 1200});
    if (auto* icon = panel->Icon ? panel->Icon->GetComponent<engine::Image>() : nullptr)
        icon->sprite = SceneSprite("versus/event_1", {300, 300});
    if (auto* start = panel->LetsStyleBtn ? panel->LetsStyleBtn->GetComponent<engine::Image>() : nullptr)
        start->sprite = SceneSprite("ui/panel_btn", {400, 120});
    if (auto* leave = panel->Levebtn ? panel->Levebtn->GetComponent<engine::Image>() : nullptr)
        leave->sprite = SceneSprite("ui/leave", {140, 100});
    // The panel's leave button shows once the card is up and takes the player out of the
    // match at full speed, as the HUD's does.
    if (panel->Levebtn) {
        b.s.OnClick(panel->Levebtn.Get(), *panel, "DisablePop");
        b.s.OnClick(panel->Levebtn.Get(), b.gameManager, "LeaveItFunctionality");
    }
    AddLeaveCue(*panel->gameObject(), 2.4f);  // before the slow hold begins
    GameObject* hud = b.screen.Homebtn ? b.screen.Homebtn->parent() : nullptr;
    if (!hud) return;
    GameObject* info = b.s.Button(hud, "EventInfoBtn", {-300, 520}, {140, 80}, SceneSprite("ui/panel_btn", {140, 80}));
    Label(b.s, info, "Info", 34);
    b.s.OnClick(info, b.gameManager, "DescriptionOpen");
}

GameObject* PanelButton(ContestBuild& b, GameObject* panel, std::string name, engine::Vec2 at, std::string words) {
    GameObject* btn = b.s.Button(panel, std::move(name), at, {320, 110}, SceneSprite("ui/panel_btn", {320, 110}));
    Label(b.s, btn, std::move(words));
    return btn;
}

void BuildBackPanel(ContestBuild& b, MatchFinish& finish) {
    GameObject* panels = b.screen.NeedMoreCoinsPanel ? b.screen.NeedMoreCoinsPanel->parent() : nullptr;
    if (!panels) return engine::Log::Error("The contest scene has no panel canvas for its back panel");
    GameObject* back =
        Hidden(b.s.Panel(panels, "BackPanel", {0, 0}, {1080, 1920}, SceneSprite("ui/panel_dim", {1080, 1920})));
    b.s.Text(back, "BackPanelText", {0, 150}, {800, 160}, "Leave this match and go back to the hub?");
    b.s.OnClick(PanelButton(b, back, "BackPanelLeaveBtn", {-180, -150}, "Leave"), b.gameManager, "LeaveItFunctionality");
    GameObject* stay = PanelButton(b, back, "BackPanelStayBtn", {180, -150}, "Stay");
    stay->GetComponent<engine::Button>()->onClick.AddListener([panel = engine::Ref<GameObject>(back)] {
        if (panel) panel->SetActive(false);
    });
    b.screen.BackPanel = back;
    b.gameManager.gameObject()->AddComponent<ContestBackKey>().finish = &finish;
}

// The bride's entrance asks for the match set-up; once the dressing has begun the match
// controller lets it pass. Her full-figure zoom is the free mode's finish.
void BuildBrideEntrance(ContestBuild& b) {
    GameObject* bride = b.wardrobe.character.Get();
    if (!bride) return engine::Log::Error("The contest scene has no bride for her entrance");
    bride->AddComponent<startanim>();
    using engine::AnimationTrack;
    auto& a = bride->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "CharIn", .length = 0.5f, .events = {{0.5f, "CallDescriptionPanelCross"}}},
        {.name = "FullCharShow",
         .length = 1.0f,
         .tracks = {AnimationTrack::LocalScale("", {{0, {1, 1, 1}}, {1.0f, {1.08f, 1.08f, 1}}})}},
    });
    a.defaultState = "CharIn";
}

GameObject* DragProp(ContestBuild& b, GameObject* parent, std::string name, engine::Vec2 at, std::string sprite) {
    GameObject* prop = b.s.Image(parent, std::move(name), at, {140, 140}, SceneSprite(std::move(sprite), {140, 140}));
    // Pointer presses reach the prop through its collider, not the canvas.
    prop->GetComponent<engine::Image>()->raycastTarget = false;
    prop->AddComponent<engine::BoxCollider2D>(engine::Vec2{140, 140});
    return prop;
}

// A veil that the player drags onto the bride, and a bouquet that springs back when let go.
void BuildDragProps(ContestBuild& b) {
    GameObject* canvas = b.wardrobe.character ? b.wardrobe.character->parent() : nullptr;
    if (!canvas) return;
    DragProp(b, canvas, "DragVeil", {-430, 200}, "items/dupata_02")->AddComponent<DragScript>();
    DragProp(b, canvas, "DragBouquet", {430, 200}, "items/bouqets_03")->AddComponent<DragItems>();
}
}  // namespace

void AddLeaveCue(GameObject& panel, float at) {
    panel.AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "DescriptionIn", .length = at, .events = {{at, "LeaveCome"}}},
    });
}

void BuildContestExtras(ContestBuild& b) {
    auto* finish = b.gameManager.gameObject()->GetComponent<MatchFinish>();
    if (!finish) return engine::Log::Error("The contest scene has no match finish for its extras");
    FillDescription(b);
    BuildBackPanel(b, *finish);
    BuildBrideEntrance(b);
    BuildDragProps(b);
}

}  // namespace game
