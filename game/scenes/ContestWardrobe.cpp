// The bride's layers and the two item canvases of the contest scene, built from the
// category table.
#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BgFamily.h"
#include "game/core/DestroyableRewardedAdCaller_TQ.h"
#include "game/core/LevelLockScript.h"
#include "game/core/DressUp.h"
#include "game/core/DressUpManager.h"
#include "game/core/MakeUpFamilies.h"
#include "game/core/UIControler.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/ContestCategories.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Sprite;
using engine::Vec2;
using engine::Vec3;

// Builds the bride and the item canvases used to dress her, both from the category table.
// BuildBride goes first: it makes the layers in draw order, gives each its DressUp family and
// stores that family by slot in DressUpHolder. BuildItemSides then walks the categories, binds
// each item's click to the stored family and fills the Grids entry with the same slot number.
// Locks are laid over items on the way, and video locks are collected in ContestBuild for the
// panels built later. Layer positions and sizes come from one switch, where slots it does not list
// share the default rectangle.
LayerPlace PlaceOf(myDress slot) {
    switch (slot) {
        case myDress::Skin: return {{0, 0}, {600, 1100}};
        case myDress::Eye: return {{-10, 400}, {160, 50}};
        case myDress::Blush: return {{-10, 360}, {180, 70}};
        case myDress::Lips: return {{-10, 320}, {70, 36}};
        case myDress::Hair: return {{-18.6f, 418.5f}, {420, 520}};
        case myDress::Crown: return {{-10, 560}, {300, 120}};
        case myDress::Earing: return {{-10, 360}, {260, 90}};
        case myDress::Nacklace: return {{-10, 220}, {260, 140}};
        case myDress::Shoes: return {{0, -500}, {320, 120}};
        case myDress::Glove: return {{0, -40}, {560, 200}};
        case myDress::Bangel: return {{0, -60}, {560, 120}};
        case myDress::Bouqets: return {{150, -80}, {260, 320}};
        case myDress::Bag: return {{200, -120}, {200, 240}};
        case myDress::Dupata: return {{0, 80}, {640, 900}};
        case myDress::Shurug: return {{0, 120}, {520, 420}};
        case myDress::Skirt: return {{0, -240}, {600, 560}};
        case myDress::Suit: return {{0, 80}, {520, 480}};
        default: return {{0, -60}, {600, 980}};
    }
}

// "LongDress" as a player reads it: "Long Dress".
std::string Words(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        // A space goes in only where a capital follows a small letter: in "LongDress" the D at
        // index 4 follows a g. A run of capitals therefore stays together. The casts matter
        // because these functions are undefined for negative char values.
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])) && std::islower(static_cast<unsigned char>(name[i - 1])))
            out += ' ';
        out += name[i];
    }
    return out;
}

// The stored tag is spelled "Primium" and only the displayed word is "Premium". Other code here
// compares against the stored spelling, so changing it means changing each comparison too. A tag
// that is neither Hot nor Primium reads as Common.
std::string_view TierWord(std::string_view tier) { return tier == "Hot" ? "Hot" : tier == "Primium" ? "Premium" : "Common"; }

}  // namespace

// Opens the placement switch to code outside this file, so that whatever uses it lines up with the
// bride's own layers.
LayerPlace BrideLayerPlace(myDress slot) { return PlaceOf(slot); }

namespace {

// Works on a copy, so the category's name keeps its capitals for object names and labels, while
// sprite names use the lower-case form.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

Sprite LayerSprite(const ContestCategory& c, int item) {
    // A worn hair is scaled down by its family, so it fills its place only this large.
    const Vec2 size = c.slot == myDress::Hair ? PlaceOf(c.slot).size * (1 / Hair::kWornScale) : PlaceOf(c.slot).size;
    // Items count from 1 and are padded to two digits, so item 3 of a category named LongDress
    // gives "bride/longdress_03".
    return SceneSprite(fmt::format("bride/{}_{:02}", Lower(c.name), item), size);
}

Sprite DefaultLayerSprite(const ContestCategory& c) {
    return SceneSprite(fmt::format("bride/{}_default", Lower(c.name)), PlaceOf(c.slot).size);
}

// Tells which layers get the short DressIn animation. The background is not listed because
// BuildLayer gives it its own animator before asking.
bool HasDressAnimator(myDress slot) {
    switch (slot) {
        case myDress::LongDress:
        case myDress::Frock:
        case myDress::ShortFrock:
        case myDress::Suit:
        case myDress::Skirt:
        case myDress::Shurug:
        case myDress::Bag: return true;
        default: return false;
    }
}

// Fills the fields that only certain families have, choosing by the actual type of the family
// object. A family that matches none of the casts is left as it is.
void SetUpFamilyExtras(ContestBuild& b, const ContestCategory& c, DressUp& family, GameObject* layer) {
    int items = int(c.tiers.size());
    // Hair needs one position per item, in item order. The x offset repeats every three items:
    // items 1, 2 and 3 get -18.6, -14.6 and -10.6, and item 4 starts again at -18.6.
    if (c.slot == myDress::Hair)
        for (int i = 0; i < items; ++i)
            family.TargetChObjectShapesAssignPositions.push_back({-18.6f + float(i % 3) * 4, 418.5f, 0});
    if (auto* bg = dynamic_cast<Bg*>(&family)) {
        bg->defBg = DefaultLayerSprite(c);
    } else if (auto* skin = dynamic_cast<SkinTone*>(&family)) {
        // The face is a child of the skin layer, so it moves and hides together with it.
        GameObject* face = b.s.Image(layer, "Face", {-10, 380}, {220, 280}, SceneSprite("bride/face_01", {220, 280}));
        face->GetComponent<engine::Image>()->raycastTarget = false;
        skin->Face = face;
        // One face per skin item, in the same order as the skin pictures, so the same index finds
        // both. A new skin item therefore needs a matching face sprite.
        for (int i = 1; i <= items; ++i)
            skin->FaceImages.push_back(SceneSprite(fmt::format("bride/face_{:02}", i), {220, 280}));
    } else if (auto* lips = dynamic_cast<LipStick*>(&family)) {
        lips->DefaultLips = DefaultLayerSprite(c);
    } else if (auto* hair = dynamic_cast<Hair*>(&family)) {
        hair->DefulatHair = DefaultLayerSprite(c);
    } else if (auto* eyes = dynamic_cast<Eyes*>(&family)) {
        eyes->DefualtEye = DefaultLayerSprite(c);
    }
}

// The background lives on its own canvas behind the bride; every other layer is hers.
GameObject* BuildLayer(ContestBuild& b, const ContestCategory& c, GameObject* character, GameObject* bgCanvas) {
    bool isBg = c.slot == myDress::Bg;
    LayerPlace place = isBg ? LayerPlace{{0, 0}, {1080, 1920}} : PlaceOf(c.slot);
    // A layer shown from the start wears its default picture. The skin is the exception and starts
    // with item 1, as do the hidden layers.
    Sprite first = c.layerShown && c.slot != myDress::Skin ? DefaultLayerSprite(c) : LayerSprite(c, 1);
    GameObject* layer =
        b.s.Image(isBg ? bgCanvas : character, std::string(c.name) + "Layer", place.position, place.size, first);
    // The pictures are only for show; with raycastTarget off they do not catch touches.
    layer->GetComponent<engine::Image>()->raycastTarget = false;
    layer->SetActive(c.layerShown);
    DressUp& family = AddFamily(c.slot, *layer);
    family.dressUpManager = &b.wardrobe;
    // The name is read back from the layer instead of being built again, so the two cannot drift
    // apart here.
    family.TargetObjectName = layer->name;
    family.targetChObject = layer;
    // Index 0 holds item 1, so an item's picture is found at its number minus one.
    for (int i = 1; i <= int(c.tiers.size()); ++i) family.TargetChObjectShapesAssign.push_back(LayerSprite(c, i));
    SetUpFamilyExtras(b, c, family, layer);
    if (isBg) {
        // BgIdle has no tracks and is the default, so the background does not zoom on its own at
        // the start. BgZoom ends at 1.35, exactly where BgZoomOut begins, so going from one to the
        // other does not jump.
        auto& a = layer->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
            {.name = "BgIdle", .length = 0.1f},
            {.name = "BgZoom",
             .length = 0.5f,
             .tracks = {engine::AnimationTrack::LocalScale("", {{0, {1, 1, 1}}, {0.5f, {1.35f, 1.35f, 1}}})}},
            {.name = "BgZoomOut",
             .length = 0.5f,
             .tracks = {engine::AnimationTrack::LocalScale("", {{0, {1.35f, 1.35f, 1}}, {0.5f, {1, 1, 1}}})}},
        });
        a.defaultState = "BgIdle";
    } else if (HasDressAnimator(c.slot)) {
        layer->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
            {.name = "DressIn",
             .length = 0.4f,
             .tracks = {engine::AnimationTrack::LocalScale("", {{0, {0.96f, 0.96f, 1}}, {0.4f, {1, 1, 1}}})}},
        });
    }
    // The item grids look the family up here by slot. Writing by index relies on BuildBride having
    // sized the holder first.
    b.wardrobe.DressUpHolder[size_t(Slot(c.slot))] = &family;
    return layer;
}

// Draw order on the bride, back to front.
constexpr myDress kLayerOrder[] = {
    myDress::Skin,   myDress::Eye,        myDress::Blush, myDress::Lips,    myDress::LongDress,
    myDress::Frock,  myDress::ShortFrock, myDress::Skirt, myDress::Suit,    myDress::Shurug,
    myDress::Dupata, myDress::Shoes,      myDress::Glove, myDress::Bangel,  myDress::Nacklace,
    myDress::Earing, myDress::Hair,       myDress::Crown, myDress::Bouqets, myDress::Bag,
};

void BuildCategoryButton(ContestBuild& b, const ContestCategory& c, GameObject* bar, Grids& grid) {
    UIControler& ui = b.screen;
    GameObject* btn = b.s.Button(bar, std::string(c.name) + "Btn", {0, 0}, {140, 80}, ui.UnSelectedMainGridBtns);
    // The side picks the handler, and the slot number is passed along as its argument. That same
    // number indexes AllGridBtns and DressUpHolder.
    b.s.OnClick(btn, ui, c.makeUp ? "MainSelectionButtonMakeup" : "MainSelectionButtonDressup", Slot(c.slot));
    GameObject* icon = b.s.Image(btn, "Icon", {-20, 0}, {60, 60}, SceneSprite("ui/cat_" + Lower(c.name), {60, 60}));
    icon->GetComponent<engine::Image>()->raycastTarget = false;
    icon->GetComponent<engine::Image>()->color = {1, 1, 1, 0.6f};
    icon->SetActive(false);  // the category's words say what the picture would
    Label(b.s, btn, Words(c.name), 26);
    GameObject* tick = b.s.Image(btn, "Tick", {55, 25}, {24, 24}, ui.NonColorTick);
    tick->GetComponent<engine::Image>()->raycastTarget = false;
    // The grid entry keeps the button and its two pictures, so the screen controller can reach
    // them through the category's slot.
    grid.MainGridGlowBtn = btn;
    grid.MainGridIcons = icon;
    grid.Tick = tick;
}

// Coin locks cost more the better the item's tier.
int LockPrice(std::string_view tier) { return tier == "Primium" ? 300 : tier == "Hot" ? 200 : 100; }

// 'L' puts a coin lock over the item, 'V' a video lock with its preview button.
void BuildLock(ContestBuild& b, GameObject* item, std::string name, char kind, std::string_view tier, bool makeUp) {
    // Any other character means the item has no lock.
    if (kind != 'L' && kind != 'V') return;
    // The lock has the size of the item frame, 160 by 200, so it covers the whole item. Its name
    // is the key described at ItemIconName and must stay in that form.
    GameObject* lock = b.s.Button(item, name, {0, 0}, {160, 200}, SceneSprite(kind == 'L' ? "ui/lock" : "ui/lock_video", {160, 200}));
    if (kind == 'L') {
        auto& coin = lock->AddComponent<LevelLockScript>();
        // The price is fixed from the tier when the scene is built: a Hot item costs 200.
        coin._CoinToUnlock = LockPrice(tier);
        Label(b.s, lock, "Locked", 26, {0, 20});
        GameObject* price = b.s.Text(lock, "Price", {0, -60}, {140, 40}, "", 28);
        // With raycastTarget off, a tap on the price is left for the lock button beneath it.
        price->GetComponent<engine::Text>()->raycastTarget = false;
        coin.CoinsText = price->GetComponent<engine::Text>();
        b.s.OnClick(lock, coin, "OnClick_Lock");
        // The coin lock is complete here; everything below belongs to the video lock.
        return;
    }
    auto& video = lock->AddComponent<DestroyableRewardedAdCaller_TQ>();
    video.rewardedVideoType = RewardedVideoType::PremanentUnlock;
    // The unlock panels do not exist yet, so the lock is listed with its side and BuildPanels
    // connects it later.
    b.videoLocks.emplace_back(&video, makeUp);
    b.s.OnClick(lock, video, "CallRewardedVideo");
    Label(b.s, lock, "Video", 30, {0, -60});
    // The preview is a child of the lock and disappears with it. It has a handler of its own,
    // separate from the lock's call for the video.
    GameObject* preview = b.s.Button(lock, name + "_Preview", {50, 75}, {60, 50}, SceneSprite("ui/preview_eye", {60, 50}));
    Label(b.s, preview, "Try", 22);
    b.s.OnClick(preview, video, "LockSystem");
}

// The tier a category's results card shows: that of its first locked item, what a card
// offers being what a lock holds back (Common when nothing is locked).
std::string_view CardTierOf(const ContestCategory& c) {
    // The position of the first L or V is used directly as an index into tiers. If that position
    // is 2, the tag comes from tiers[2], so a lock letter must not stand past the end of tiers.
    const size_t locked = c.locks.find_first_of("LV");
    return TierTagOf(locked == std::string_view::npos ? 'C' : c.tiers[locked]);
}

// An item's icon, by its bare name; the item's lock bears the same name, so the key a results
// card stores (its picture's name) is the key the lock reads (its own name).
std::string ItemIconName(const ContestCategory& c, int item) { return fmt::format("{}_{:02}", Lower(c.name), item); }

void BuildItem(ContestBuild& b, const ContestCategory& c, int item, DressUp& family, GameObject* items, Grids& grid) {
    UIControler& ui = b.screen;
    std::string name = fmt::format("{}_{}", c.name, item);
    GameObject* btn = b.s.Button(items, name, {0, 0}, {160, 200}, SceneSprite("ui/item_frame", {160, 200}));
    // The item number is passed starting at 1, while the lists below start at 0.
    b.s.OnClick(btn, family, "ApplyDress", item);
    // Switches off touches on a picture and returns the same object, so the call can be wrapped
    // around the one that creates it. The presses then go to the item button.
    auto quiet = [](GameObject* go) {
        go->GetComponent<engine::Image>()->raycastTarget = false;
        return go;
    };
    GameObject* glow = quiet(b.s.Image(btn, "Glow", {0, 0}, {160, 200}, ui.UnSelectedSubGridBtn));
    GameObject* icon = quiet(b.s.Image(btn, "Icon", {0, 10}, {120, 140},
                                       SceneSprite(ItemIconName(c, item), {120, 140})));
    std::string_view tag = TierTagOf(c.tiers[size_t(item - 1)]);
    const Sprite& badge = tag == "Hot" ? ui.HotTag : tag == "Primium" ? ui.PremuimTag : ui.CommonTag;
    Label(b.s, btn, fmt::format("{} {}", Words(c.name), item), 19, {0, -48});
    Label(b.s, quiet(b.s.Image(btn, "Tier", {30, 82}, {100, 34}, badge)), std::string(TierWord(tag)), 22);
    GameObject* points = b.s.Text(btn, "Points", {0, -80}, {150, 40}, "0", 28);
    // The lock string may be shorter than the tier string; items past its end simply get no lock.
    if (size_t(item - 1) < c.locks.size()) BuildLock(b, btn, ItemIconName(c, item), c.locks[size_t(item - 1)], tag, c.makeUp);

    // These five lists run in parallel: each item adds exactly one entry to each, so index item -
    // 1 means the same item in all of them. Leaving one out for some item would shift the entries
    // after it. Points start at 0, matching the "0" in the label.
    grid.ObjectGlows.push_back(glow->GetComponent<engine::Image>());
    grid.Tags.emplace_back(tag);
    grid.GivenImagePoints.push_back(0);
    grid.pointsText.push_back(points->GetComponent<engine::Text>());
    grid.GridIcons.push_back(icon);
}

GameObject* BuildCategoryGrid(ContestBuild& b, const ContestCategory& c, GameObject* content, Grids& grid) {
    GameObject* sub = b.s.Object(std::string(c.name) + "Grid", content);
    sub->transform.sizeDelta = {1080, 530};
    // Six cells of 160 with five gaps of 15 take 1035 of the 1060 available. Two rows take 415 of
    // the 490 in height, and a third would need 630.
    GameObject* items = b.s.Grid(sub, "Items", {0, -10}, {1060, 490}, {160, 200}, {15, 15}, 6);
    // The pointer is dereferenced unchecked, so BuildBride must already have made a layer for this
    // category's slot.
    DressUp& family = *b.wardrobe.DressUpHolder[size_t(Slot(c.slot))];
    for (int item = 1; item <= int(c.tiers.size()); ++item) BuildItem(b, c, item, family, items, grid);
    GameObject* remove =
        b.s.Button(sub, std::string(c.name) + "Remove", {440, 240}, {160, 60}, SceneSprite("ui/remove", {160, 60}));
    Label(b.s, remove, "Remove", 26);
    // Remove acts on the same family as the item buttons of this grid, so it affects this category
    // alone.
    b.s.OnClick(remove, family, "DellItems");
    // Each category's grid starts hidden, and SubScroller is the handle for showing it later.
    sub->SetActive(false);
    grid.SubScroller = sub;
    return sub;
}

// Carries the objects of one item canvas from BuildSide to BuildItemSides. It only points at them;
// the scene holds the objects themselves.
struct Side {
    GameObject* canvas;
    GameObject* barItem;
    GameObject* scroller;
    GameObject* content;
};

// Both sides have the same layout and differ only in their object names, so a change in size or
// position here affects dress and make-up alike.
Side BuildSide(ContestBuild& b, bool makeUp) {
    Side side{};
    side.canvas = b.s.Canvas(makeUp ? "CanvasMakeUpMainCanvse" : "CanvasDressUpMainCanvse", 5);
    GameObject* bar = b.s.Panel(side.canvas, makeUp ? "MakeUpBar" : "DressBar", {0, -700}, {1080, 200},
                                SceneSprite("ui/category_bar", {1080, 200}));
    AddInOutAnimator(*bar, "MainGridAnim", "MainGridBack");
    // Seven buttons of 140 with six gaps of 10 take 1040 of the 1060 available, and two rows of 80
    // with one gap take 170 of 180.
    side.barItem = b.s.Grid(bar, makeUp ? "MakeUpIItem" : "DressItem", {0, 0}, {1060, 180}, {140, 80}, {10, 10}, 7);
    side.scroller = b.s.Panel(side.canvas, makeUp ? "MakeUpScroller" : "DressUpScroller", {0, -335}, {1080, 530},
                              SceneSprite("ui/grid_panel", {1080, 530}));
    AddInOutAnimator(*side.scroller, "DownGridAnim", "GridBack");
    side.content = b.s.Object(makeUp ? "MakeUpGridContent" : "DressGridContent", side.scroller);
    side.content->transform.sizeDelta = {1080, 530};
    // Both canvases start off, so no item can be pressed until one of them is shown.
    side.canvas->SetActive(false);
    return side;
}
}  // namespace

void BuildBride(ContestBuild& b) {
    GameObject* bgCanvas = b.s.Canvas("CanvasBg", 0);
    // Made before the background layer on the same canvas, so it lies behind it. The Bg family
    // receives it below as its second picture.
    GameObject* bg2 = b.s.Image(bgCanvas, "Bg2", {0, 0}, {1080, 1920}, SceneSprite("bride/bg_default", {1080, 1920}));
    bg2->GetComponent<engine::Image>()->raycastTarget = false;
    GameObject* canvas = b.s.Canvas("CharacterCanvas", 1);
    GameObject* character = b.s.Object("Character", canvas, {0, 420, 0});
    character->transform.sizeDelta = {620, 1100};
    b.wardrobe.character = character;
    // The holder must have an entry for every slot before the first BuildLayer call, which writes
    // into it by index. Slots without a layer stay null.
    b.wardrobe.DressUpHolder.assign(kSlotCount, nullptr);

    GameObject* bgLayer = BuildLayer(b, ContestCategoryOf(Slot(myDress::Bg)), character, bgCanvas);
    bgLayer->GetComponent<Bg>()->Bg2 = bg2;
    // Creation order is the draw order, so moving an entry in kLayerOrder changes what covers what
    // on the bride.
    for (myDress slot : kLayerOrder) {
        GameObject* layer = BuildLayer(b, ContestCategoryOf(Slot(slot)), character, bgCanvas);
        // The default dress is no category layer, so it is slipped in right after the skin. That
        // puts it over the skin and under every layer made later in the loop.
        if (slot == myDress::Skin) {
            GameObject* dress = b.s.Image(character, "DefaultDress", {0, -60}, {600, 980},
                                          SceneSprite("bride/default_dress", {600, 980}));
            dress->GetComponent<engine::Image>()->raycastTarget = false;
            b.wardrobe.DefaultDress = dress;
        }
        if (slot == myDress::Hair) b.wardrobe.Hair = layer;
        if (slot == myDress::Lips) b.wardrobe.lips = layer;
        if (slot == myDress::Eye) b.wardrobe.eyes = layer;
    }
    // The bride starts hidden; whoever shows her switches on this one object, and the layers keep
    // their own on or off state.
    character->SetActive(false);
}

void BuildItemSides(ContestBuild& b) {
    UIControler& ui = b.screen;
    Side dress = BuildSide(b, false);
    Side makeUp = BuildSide(b, true);
    ui.CanvasDressUpMainCanvse = dress.canvas;
    ui.CanvasMakeUpMainCanvse = makeUp.canvas;
    ui.DressItem = dress.barItem;
    ui.DressUpScroller = dress.scroller;
    ui.DressGridContent = dress.content;
    ui.MakeUpIItem = makeUp.barItem;
    ui.MakeUpScroller = makeUp.scroller;
    ui.MakeUpGridContent = makeUp.content;

    // Sized once before the loop, because the loop takes references into the list and a later
    // resize would leave them dangling.
    ui.AllGridBtns.assign(kSlotCount, Grids{});
    for (const ContestCategory& c : ContestCategories()) {
        // Entries are found by slot, not by position in the table, so reordering the category
        // table changes the button order but not these indices.
        Grids& grid = ui.AllGridBtns[size_t(Slot(c.slot))];
        grid.GridName = std::string(c.name);
        const Side& side = c.makeUp ? makeUp : dress;
        BuildCategoryButton(b, c, side.barItem, grid);
        BuildCategoryGrid(b, c, side.content, grid);
        // Gives each category's results card its starting tag. A category whose first lock sits on
        // a Hot item starts as Hot, even if a Primium item is locked further on.
        ui.pointClass.Oponentlasttag[size_t(Slot(c.slot))] = std::string(CardTierOf(c));
    }
}

}  // namespace game
