// The hub's small effects: pulses on its two play buttons, the idle bob of its cards, the
// panels' pops, the coin bar's sparkle.
#include <vector>

#include "engine/SceneBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/frontend/EffectPulses.h"
#include "game/frontend/EntranceScales.h"
#include "game/frontend/FrontSwitches.h"
#include "game/frontend/IdleGrid.h"
#include "game/frontend/TouchSparkle.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/EffectPlacement.h"
#include "game/scenes/SceneEffects.h"

namespace game {

namespace {
using engine::GameObject;
// These match the names BuildEventCards gives its frames, the card name plus "Frame". The first
// entry also decides whether the grid is made and where it goes.
constexpr const char* kCardNames[] = {"InvitationCardFrame", "FlowrCardFrame", "CakeDecocardFrame"};
constexpr const char* kPoppingPanels[] = {"SettingPanel", "RateUsPanel", "RateUsPopUp", "ExitPanel"};

// Adds an animator with a single looping state and returns it, so a caller can keep or disable it.
// The length should equal the time of the track's last key, as it does in the calls below.
engine::Animator& Looping(GameObject* go, std::string state, float length, engine::AnimationTrack track) {
    return go->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = std::move(state), .length = length, .tracks = {std::move(track)}, .loop = true}});
}

// The cards move under one grid, where the first card stood in the draw order.
void PlaceCardsGrid(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* first = Named(canvas, kCardNames[0]);
    if (!first) return;
    // Read before any card moves: once the first card is under the grid, its index counts places
    // in the grid and no longer in the canvas.
    int at = first->GetSiblingIndex();
    GameObject* grid = s.Object("CardsGrid", canvas);
    grid->SetSiblingIndex(at);
    for (const char* name : kCardNames)
        if (GameObject* card = Named(canvas, name)) card->SetParent(grid);
    // One scale on the grid moves all its cards together. It swells about the grid's own centre,
    // so a card 330 units out drifts to 339.9 at one second and then back.
    auto& bob = Looping(grid, "CardsIdle", 2,
                        engine::AnimationTrack::LocalScale("", {{0, {1, 1, 1}}, {1, {1.03f, 1.03f, 1}}, {2, {1, 1, 1}}}));
    grid->AddComponent<StillMovingGrid>().Animator = &bob;
}

void PlaceExitPanel(GameObject* canvas) {
    GameObject* exit = Named(canvas, "ExitPanel");
    if (!exit) return;
    // Tilts only the "ExitQuestion" child, from 3 to -3 and back to 0, while the panel itself
    // stays level.
    auto& nod = Looping(exit, "ExitNod", 1.2f,
                        engine::AnimationTrack::RotationZ("ExitQuestion", {{0, 0}, {0.3f, 3}, {0.9f, -3}, {1.2f, 0}}));
    nod.SetEnabled(false);  // the panel's showing turns it on
    exit->AddComponent<ExitPanelOpen>();
}

void PlaceCoinSparkle(engine::SceneBuilder& s, GameObject* canvas) {
    auto* touch = PlaceOn<mouseinput>(canvas, "CoinsBar");
    // Without a coin bar no sparkle object is made, so none is left on the canvas with no owner.
    if (!touch) return;
    GameObject* sparkle = s.Object("TouchSparkle", canvas);
    auto& ps = sparkle->AddComponent<engine::ParticleSystem>();
    ps.duration = 0.6f;
    ps.startColor = {1, 0.9f, 0.4f, 1};
    touch->prtcl = sparkle;
}

void PlaceBgShine(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* background = Named(canvas, "Background");
    if (!background) return;
    GameObject* shine = s.Image(canvas, "BgShine", {0, 0}, {1060, 470}, SceneSprite("hub/bg_shine", {1060, 470}));
    shine->GetComponent<engine::Image>()->raycastTarget = false;
    // A new image lands last on the canvas and would cover the hub. This moves it to just above
    // the background and below everything else.
    shine->SetSiblingIndex(background->GetSiblingIndex() + 1);
    Looping(shine, "BgShineSweep", 3,
            engine::AnimationTrack::LocalPosition("", {{0, {-40, 0, 0}}, {1.5f, {40, 0, 0}}, {3, {-40, 0, 0}}}));
    background->AddComponent<StopAnim>().AnimObj = shine;
}
}  // namespace

// Works on objects found by name, so it has to run after the hub's buttons, cards and panels are
// built. "ExitPanel" gets both the pop from the list and its own nod.
void PlaceHubEffects(engine::SceneBuilder& s, GameObject* canvas) {
    PlaceOn<ScaleBtnEffect>(canvas, "MultiplayerBtn");
    PlaceOn<ButtonEffect>(canvas, "EventPaintBtn");
    PlaceCardsGrid(s, canvas);
    for (const char* name : kPoppingPanels) PlaceOn<PanelAnimate>(canvas, name);
    PlaceExitPanel(canvas);
    if (auto* hide = PlaceOn<HideShowObjects>(canvas, "SettingPanel"))
        hide->objs = {Named(canvas, "CrossPromotion"), Named(canvas, "MultiplayerBtn")};
    PlaceOn<GreenBtnActivate>(canvas, "RateNowBtn");
    PlaceOn<CrossApper>(canvas, "RateLaterBtn");
    PlaceCoinSparkle(s, canvas);
    PlaceBgShine(s, canvas);
}

}  // namespace game
