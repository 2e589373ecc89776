// The progression items' scene data: the item table, the reward panel's item offer and the
// hub's showcase.
#include "game/scenes/ItemsBuild.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/ITemsUnlockScript.h"
#include "game/frontend/ItemProgress.h"
#include "game/monetization/ads/RewardedAdAdapter.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/SceneLabels.h"

namespace game {

namespace {
using engine::GameObject;

// Item numbers count from 1 while this array counts from 0, so item n is kItemNames[n - 1]: item 1
// is "Pearl Necklace" and item 10 is "Crystal Crown". Reordering the names also pairs them with
// different pictures, since the sprites are chosen by number.
constexpr const char* kItemNames[] = {"Pearl Necklace", "Silk Gloves", "Tiara", "Lace Veil", "Glass Slippers",
                                      "Velvet Cape", "Star Earrings", "Rose Bouquet", "Satin Sash", "Crystal Crown"};
// Taken from the array, so one more name lengthens the table, the offer's rows and the showcase
// together; an eleventh item would also need the sprites item_11 and item_11_dark.
constexpr int kItems = int(std::size(kItemNames));

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// Builds the path from the item number: n = 3 gives "items/item_3", or "items/item_3_dark" when
// `dark` is set.
engine::Sprite ItemSprite(int n, bool dark) {
    return SceneSprite("items/item_" + std::to_string(n) + (dark ? "_dark" : ""), {200, 200});
}

void SwitchOff(GameObject* button, GameObject* panel) {
    // The listener keeps a Ref and tests it at press time, so an empty reference makes the press
    // do nothing.
    button->GetComponent<engine::Button>()->onClick.AddListener(
        [p = engine::Ref<GameObject>(panel)] { if (p) p->SetActive(false); });
}

// Hidden at scale 0: the panel scales it in when it is its turn.
GameObject* ScaledIn(GameObject* go) {
    go->SetLocalScale({0, 0, 0});
    return go;
}

void BuildRows(engine::SceneBuilder& s, GameObject* panel, ITemsUnlockScript& offer) {
    // Runs from 0 to kItems inclusive, eleven rows for ten items, so a row has the same index as
    // its item in the table, whose entry 0 is blank.
    for (int n = 0; n <= kItems; ++n) {
        std::string number = std::to_string(n);
        UnlockItemsData row;
        row.DarkBgItem = Hidden(s.Image(panel, "DarkBgItem" + number, {0, 120}, {420, 420},
                                        SceneSprite("items/dark_bg", {420, 420})));
        // The animator is added disabled, so switching the row on does not by itself start an
        // animation.
        row.DarkBgItem->AddComponent<engine::Animator>().SetEnabled(false);
        GameObject* back = s.Image(row.DarkBgItem.Get(), "ItemBarBack" + number, {0, -260}, {520, 50},
                                   SceneSprite("ui/bar_back", {520, 50}));
        // The fill is 4 units smaller than its 520 by 50 back each way, which leaves a 2 unit rim
        // around it. It starts at fill amount 0, an empty bar.
        row.itemsToUnlock = s.Image(back, "itemsToUnlock" + number, {0, 0}, {516, 46}, SceneSprite("ui/bar_fill", {516, 46}));
        row.itemsToUnlock->GetComponent<engine::Image>()->SetFillAmount(0);
        // The three captions "0", "34" and "66" share one position and all start hidden; two shown
        // at once would overlap.
        row.lowerText = Hidden(s.Text(row.DarkBgItem.Get(), "lowerText" + number, {0, -320}, {200, 60}, "0"));
        row.MiddleText = Hidden(s.Text(row.DarkBgItem.Get(), "MiddleText" + number, {0, -320}, {200, 60}, "34"));
        row.UperText = Hidden(s.Text(row.DarkBgItem.Get(), "UperText" + number, {0, -320}, {200, 60}, "66"));
        offer.unlockItemsData.push_back(row);
    }
}
}  // namespace

// Appends to the controller's list without clearing it, so call it once per controller: a second
// call would put another blank at index 11 and the repeated items after it.
void FillItemTable(engine::SceneBuilder& s, GameObject* popups, MainItemsControler& controller) {
    auto& items = controller.lockingUnlocking.lockingItems;
    items.push_back({});  // item numbers start at 1
    for (int n = 1; n <= kItems; ++n) {
        LockingUnlocking item;
        item.NewItemName = kItemNames[n - 1];
        item.NewItemIcon = ItemSprite(n, false);
        item.NewItemIconDark = ItemSprite(n, true);
        std::string number = std::to_string(n);
        // Both switched off and at scale 0, so showing a description takes activating it as well
        // as scaling it up.
        item.PopUpDescription = ScaledIn(Hidden(s.Panel(popups, "PopUpDescription" + number, {0, -560}, {760, 220})));
        item.PopUpDescriptionText = s.Text(item.PopUpDescription.Get(), "PopUpDescriptionText" + number, {0, 0},
                                           {720, 180}, std::string(kItemNames[n - 1]) + ": unlocked by playing contests", 34);
        items.push_back(item);
    }
    controller.PopPuSOund = &s.Object("PopUpSound", popups)->AddComponent<engine::AudioSource>();
}

GameObject* BuildItemOffer(engine::SceneBuilder& s, GameObject* canvas) {
    auto& controller = s.Object("MainItemsControler", canvas)->AddComponent<MainItemsControler>();
    FillItemTable(s, controller.gameObject(), controller);

    // The panel is already off when the script is added, so the fields below are filled in before
    // anything can open the offer.
    GameObject* panel = Hidden(s.Panel(canvas, "UnlockItemPanel", {0, 0}, {960, 1400}));
    auto& offer = panel->AddComponent<ITemsUnlockScript>();
    BuildRows(s, panel, offer);
    offer.DarkItem = s.Image(panel, "DarkItem", {0, 120}, {200, 200});
    offer.ItemIConOnUnlockPanel = s.Image(panel, "ItemIConOnUnlockPanel", {0, 120}, {200, 200});
    offer.ItemIConOnUnlockPanel->SetAsFirstSibling();  // under the silhouette, seen once it vanishes
    // The field holds the Text component, but it is the object around it that is hidden; showing
    // the name means activating that object.
    offer.ItemName = Hidden(s.Text(panel, "ItemName", {0, 480}, {800, 90}, "", 52))->GetComponent<engine::Text>();
    offer.CongratulationText =
        ScaledIn(s.Text(panel, "CongratulationText", {0, 580}, {800, 90}, "New item unlocked!", 52))->GetComponent<engine::Text>();
    offer.NewItemPanelLevelCompleteParticles =
        &s.Object("NewItemPanelLevelCompleteParticles", panel)->AddComponent<engine::ParticleSystem>();

    GameObject* video = Hidden(s.Button(panel, "NewItemPanelWatchVideoBtn", {0, -380}, {460, 120}));
    Label(s, video, "Watch Video +33%");
    auto& ad = video->AddComponent<monetization::RewardedAdAdapter>();
    ad.PlacementName = "NewItem_Ad";
    // The reward is bound by method name, so renaming ShowDoubleFillAmount in the offer script
    // means changing this string too. The press itself goes to the ad adapter, and the offer hears
    // of it only through this event.
    ad.OnRewardComplete.AddListener(engine::BindByName(offer, "ShowDoubleFillAmount"));
    s.OnClick(video, ad, "CallRewardedAd");
    offer.NewItemPanelWatchVideoBtn = video;

    GameObject* next = ScaledIn(s.Button(panel, "NewItemPanelContinue", {0, -540}, {420, 120}));
    Label(s, next, "Continue");
    s.OnClick(next, offer, "NextBtn");
    offer.NewItemPanelContinue = next;
    GameObject* noThanks = ScaledIn(s.Button(panel, "NoThanksNewItemPanel", {0, -640}, {340, 90}));
    Label(s, noThanks, "No Thanks", 34);
    // Declining and continuing both run NextBtn, so the two buttons leave the offer by the same
    // route.
    s.OnClick(noThanks, offer, "NextBtn");
    offer.NoThanksNewItemPanel = noThanks;
    return panel;
}

void BuildItemShowcase(engine::SceneBuilder& s, GameObject* canvas, MainItemsControler& controller) {
    GameObject* open = s.Button(canvas, "ItemsBtn", {-430, 580}, {200, 90});
    Label(s, open, "Items", 34);
    GameObject* panel = Hidden(s.Panel(canvas, "ItemsPanel", {0, 0}, {1000, 1500}));
    open->GetComponent<engine::Button>()->onClick.AddListener(
        [p = engine::Ref<GameObject>(panel)] { if (p) p->SetActive(true); });
    s.Text(panel, "ItemsTitle", {0, 640}, {800, 90}, "Items", 52);
    for (int n = 1; n <= kItems; ++n) {
        // Three columns, filled left to right and then downwards. Item 5 gets row 1, column 1 and
        // lands at (0, 170); item 10 is alone in row 3 at (-300, -330).
        int row = (n - 1) / 3, col = (n - 1) % 3;
        engine::Vec2 at{-300.0f + 300.0f * float(col), 420.0f - 250.0f * float(row)};
        GameObject* item = s.Button(panel, "Item" + std::to_string(n), at, {220, 220}, ItemSprite(n, false));
        // Passes the item number itself, which indexes the table directly because entry 0 is the
        // blank.
        s.OnClick(item, controller, "OnDrescriptionPanle", n);
    }
    // The table is filled after the buttons are wired, which is early enough because it is read on
    // a press. The pop-ups sit at y -560 with their top edge at -450, just clear of the last row,
    // which ends at -440.
    FillItemTable(s, panel, controller);
    GameObject* cross = s.Button(panel, "ItemsCloseBtn", {420, 690}, {110, 90});
    Label(s, cross, "Close", 30);
    SwitchOff(cross, panel);
}

}  // namespace game
