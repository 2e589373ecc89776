// The scene data of the chest room, its magnet and the Congo panel.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/ChestBoxController.h"
#include "game/frontend/Congo.h"
#include "game/frontend/MagnetController.h"
#include "game/scenes/ChestRoomBuild.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/VideoButtons.h"

namespace game {

namespace {
using engine::GameObject;

// Returns the same object so that a build call can be wrapped and its result stored in one
// expression.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}


// A box shuts until its "Open" bool is set.
engine::Animator& BoxAnimator(GameObject& box) {
    using engine::AnimationTrack;
    // The single Active key at 0 s of "Opened" switches off the child named "Lid", so that name
    // must match the lid made in BuildBoxes. No transition leads back from "Opened", so clearing
    // "Open" does not shut the box again.
    return box.AddComponent<engine::Animator>(
        std::vector<engine::AnimatorState>{
            {.name = "Shut", .length = 0.1f},
            {.name = "Opened", .length = 0.3f, .tracks = {AnimationTrack::Active("Lid", {{0, false}})}},
        },
        std::vector<engine::AnimatorTransition>{{.from = "Shut", .to = "Opened", .boolName = "Open"}});
}

// Each pass adds one price text and one box, so PriceTxt[i], AllBoxes[i] and the index sent to
// ChestClick all mean the same box. Adding to one list alone would break that match.
void BuildBoxes(engine::SceneBuilder& s, GameObject* room, ChestBoxController& chest) {
    for (int i = 0; i < ChestBoxController::kPrizes; ++i) {
        // Three boxes to a row, 300 apart, with rows 260 apart going down. An index of 4 gives
        // column 1 and row 1, so x = -300 + 300 = 0 and y = 420 - 260 = 160.
        const engine::Vec2 at{-300.0f + 300.0f * float(i % 3), 420.0f - 260.0f * float(i / 3)};
        GameObject* box = s.Button(room, "ChestBox_" + std::to_string(i), at, {220, 220}, SceneSprite("chest/box_open", {220, 220}));
        chest.PriceTxt.push_back(s.Text(box, "PriceTxt", {0, -20}, {200, 70}, "", 44)->GetComponent<engine::Text>());
        s.Text(box, "Diamonds", {0, 50}, {200, 50}, "Diamonds", 30);
        // The lid covers the prize until the box opens; presses go through it to the box.
        GameObject* lid = s.Image(box, "Lid", {0, 0}, {220, 220}, SceneSprite("chest/box_shut", {220, 220}));
        lid->GetComponent<engine::Image>()->raycastTarget = false;
        // The words are a child of the lid, so they vanish with it when the box opens.
        Label(s, lid, "Open me", 36);
        BoxAnimator(*box);
        s.OnClick(box, chest, "ChestClick", i);
        chest.AllBoxes.push_back(box);
    }
}

// Keys and dresses are all built hidden and handed over in index order; the controller's lists are
// the way to reach and show them.
void BuildKeysAndDresses(engine::SceneBuilder& s, GameObject* room, ChestBoxController& chest) {
    s.Text(room, "KeysWords", {-330, -420}, {200, 60}, "Keys:", 40);
    for (int i = 0; i < ChestBoxController::kKeysPerClaim; ++i)
        chest.AllKeys.push_back(Hidden(s.Image(room, "ChestKey_" + std::to_string(i), {-190.0f + 110.0f * float(i), -420},
                                               {90, 90}, SceneSprite("reward/key", {90, 90}))));
    // The dresses share one spot, so two shown together would overlap. Object names count from 0
    // but sprites from 1: ChestDress_0 shows chest/dress_1.
    for (int i = 0; i < 3; ++i)
        chest.AllDresses.push_back(Hidden(s.Image(room, "ChestDress_" + std::to_string(i), {-380, 760}, {140, 160},
                                                  SceneSprite("chest/dress_" + std::to_string(i + 1), {140, 160}))));
    s.Text(room, "DiamondsWonWords", {200, -420}, {300, 60}, "Diamonds won:", 36);
    chest.TotalDiamondText = s.Text(room, "TotalDiamondText", {400, -420}, {120, 60}, "0", 40)->GetComponent<engine::Text>();
}

// Hangs on the outer panel and not on the room, so it can stay on screen when the room is hidden.
GameObject* BuildCongo(engine::SceneBuilder& s, GameObject* panel) {
    GameObject* congoObj = Hidden(s.Panel(panel, "Congo", {0, 0}, {1080, 1920}, SceneSprite("ui/panel_dim", {1080, 1920})));
    auto& congo = congoObj->AddComponent<Congo>();
    s.Text(congoObj, "CongoWords", {0, 300}, {900, 120}, "Congratulations!", 72);
    congo.Emoji = s.Image(congoObj, "Emoji", {0, 60}, {220, 220}, SceneSprite("ui/emoji", {220, 220}));
    GameObject* cont = s.Button(congoObj, "CongoContinueBtn", {0, -300}, {340, 120});
    // At zero scale the button cannot be seen until something raises its scale; Congo gets hold of
    // it through Continue.
    cont->SetLocalScale({0, 0, 0});
    Label(s, cont, "Continue");
    s.OnClick(cont, congo, "Close");
    congo.Continue = cont;
    return congoObj;
}

// The controller sits on an active object of its own, beside the bar and the collider, which start
// hidden. Were it placed on either of them, it would be inactive along with it.
void BuildMagnet(engine::SceneBuilder& s, GameObject* room) {
    auto& magnet = s.Object("Magnet", room)->AddComponent<MagnetController>();
    GameObject* bar = Hidden(s.Image(room, "MagnetBar", {0, 760}, {500, 50}, SceneSprite("ui/bar_back", {500, 50})));
    // The fill is 4 units smaller than the bar each way, which leaves a 2-unit rim, and it shows
    // and hides with the bar as its child.
    magnet.MagneFillImg = s.Image(bar, "MagneFillImg", {0, 0}, {496, 46}, SceneSprite("ui/bar_fill", {496, 46}))->GetComponent<engine::Image>();
    magnet.MagnetBar = bar;
    GameObject* col = Hidden(s.Object("MagnetCol", room));
    col->AddComponent<engine::BoxCollider2D>(engine::Vec2{300, 300});
    magnet.MagnetCol = col;
    GameObject* offer = s.Button(room, "MagnetBtn", {360, 760}, {260, 100});
    Label(s, offer, "Magnet", 36);
    auto& ad = offer->AddComponent<MagnetAD>();
    ad.AdObj = s.Image(offer, "MagnetVideoBadge", {110, 40}, {50, 40}, SceneSprite("ui/video_badge", {50, 40}));
    // The success method is given by name, so renaming OnMagnetSuccess means changing this string
    // too.
    BindRewardedVideo(s, offer, magnet, "Magnet_Ad", "OnMagnetSuccess");
}
}  // namespace

GameObject* BuildChestRoom(engine::SceneBuilder& s, GameObject* panel, GameObject* openButton) {
    GameObject* room = Hidden(s.Panel(panel, "ChestRoom", {0, 0}, {1080, 1920}, SceneSprite("chest/room", {1080, 1920})));
    // The scale applies to the children as well: the 1080 by 1920 room takes up 1026 by 1824 of
    // the panel.
    room->SetLocalScale({0.95f, 0.95f, 0.95f});
    auto& chest = room->AddComponent<ChestBoxController>();
    s.Text(room, "ChestRoomTitle", {0, 640}, {800, 100}, "Chest Room", 64);
    BuildBoxes(s, room, chest);
    BuildKeysAndDresses(s, room, chest);
    GameObject* claim = s.Button(room, "ClaimBtn", {0, -580}, {420, 120}, SceneSprite("chest/claim", {420, 120}));
    Label(s, claim, "Video: 3 keys");
    BindRewardedVideo(s, claim, chest, "ChestRoom_Keys_Ad", "Claim_RewardSuccess");
    chest.ClaimBtn = claim;
    chest.CoinGen = Hidden(s.Object("CoinGen", room));
    auto& sound = s.Object("GifSound", room)->AddComponent<GifSound>();
    sound.GifOpen = &s.Object("GifOpen", room)->AddComponent<engine::AudioSource>(engine::AudioClip{"gift_open", 1});
    chest._GifSound = &sound;
    BuildMagnet(s, room);
    // Built before the close button because the listener below captures it, and after the room so
    // that it is the later sibling and draws on top.
    GameObject* congo = BuildCongo(s, panel);
    GameObject* close = Hidden(s.Button(room, "CloseBtn", {380, -760}, {220, 100}));
    Label(s, close, "Close");
    s.OnClick(close, chest, "CloseClick");
    // A second listener beside CloseClick: one press runs the controller's close and also shows
    // the Congo panel. The reference is tested at each press, not when the listener is added.
    close->GetComponent<engine::Button>()->onClick.AddListener([c = engine::Ref<GameObject>(congo)] {
        if (c) c->SetActive(true);
    });
    chest.CloseBtn = close;
    // The close button starts hidden inside the room, so showing the room alone would leave no way
    // out; each opening turns on both. The button passed in must carry a Button component.
    openButton->GetComponent<engine::Button>()->onClick.AddListener(
        [r = engine::Ref<GameObject>(room), c = engine::Ref<GameObject>(close)] {
            if (r) r->SetActive(true);
            if (c) c->SetActive(true);
        });
    return room;
}

}  // namespace game
