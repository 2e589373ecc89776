/*
 * Presses, removes and previews items on the dress-up screen, then compares the score, the
 * committed flags, the layers on the bride and the panel sprites with what those steps should
 * leave. Each test builds its own ContestFixture, and the table-driven ones build one per case, so
 * a case starts from a fresh outfit. Being committed and being shown are checked apart, since a
 * slot can stay flagged while its layer is hidden. For previews, Look records the state before and
 * after, and the two records must agree once a preview ends without a purchase.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "ContestFixture.h"
#include "engine/Log.h"

namespace game::testing {
namespace {

using D = myDress;

// The label carries a leading space and drops the fraction, so a score of 40.0 must read " 40".
std::string Shown(float score) { return " " + std::to_string(int(score)); }

TEST(Wardrobe, ScoreIsTheSumOfEachSlotsLatestCommittedItem) {
    ContestFixture f;
    struct Press {
        D slot;
        int item;
    };
    // Long dress, shoes and lips each come twice with different items, so the list covers
    // replacing as well as adding. The long dress is the only main dress in it; a second kind
    // could clear its flag and break the plain sum over slots.
    const Press presses[] = {{D::LongDress, 2}, {D::Shoes, 1}, {D::LongDress, 4}, {D::Bangel, 3},
                             {D::Bg, 2},        {D::Lips, 3},  {D::Hair, 2},      {D::Eye, 1},
                             {D::Lips, 6},      {D::Crown, 2}, {D::Dupata, 1},    {D::Shoes, 2}};
    // Assigning by slot overwrites the earlier item, which is the rule under test: a slot counts
    // once, with its newest item.
    std::map<D, int> latest;
    for (const Press& p : presses) {
        f.TapItem(p.slot, p.item);
        latest[p.slot] = p.item;
        // The sum is rebuilt from zero after each press instead of being adjusted. After the third
        // press it is long dress 4 plus shoes 1, with long dress 2 gone.
        float expected = 0;
        for (auto [slot, item] : latest) expected += float(f.Points(slot, item));
        // An assertion that stops the test, because one wrong total would make the later ones
        // wrong too and hide which press caused it.
        ASSERT_EQ(f.Score(), expected) << f.ItemName(p.slot, p.item);
        EXPECT_EQ(f.ScoreText(), Shown(expected));
        EXPECT_EQ(f.screen().pointClass.Total(), expected);
    }
    for (auto [slot, item] : latest) {
        EXPECT_TRUE(f.Committed(slot)) << f.NameOf(slot);
        // Item numbers start at 1 and the grid's index at 0, so long dress 4 is held as 3.
        EXPECT_EQ(f.Grid(slot).selectedItemsNo, item - 1);
        // The score keeper remembers a tag per slot, indexed by the slot's number; it must be the
        // tag of the newest item, not of the one it replaced.
        EXPECT_EQ(f.screen().pointClass.lasttag[size_t(Slot(slot))], f.Grid(slot).Tags[size_t(item - 1)]);
    }
}

TEST(Wardrobe, PressingTheCommittedItemAgainChangesNothing) {
    ContestFixture f;
    f.TapItem(D::Frock, 3);
    // Taken after the first commit as a baseline, so the checks below count only the lines that
    // later presses add.
    int voices = f.VoiceLines();
    EXPECT_GE(voices, 1);
    float score = f.Score();
    f.Tap(f.ItemName(D::Frock, 3));
    EXPECT_EQ(f.Score(), score);
    EXPECT_EQ(f.VoiceLines(), voices);
    f.Tap(f.ItemName(D::Frock, 1));  // replacing is a new choice
    // The frock is the only scored slot, so the total must equal item 1's points alone; adding
    // without taking item 3 off would give the sum of both.
    EXPECT_EQ(f.Score(), float(f.Points(D::Frock, 1)));
    EXPECT_EQ(f.VoiceLines(), voices + 1);
}

TEST(Wardrobe, RemovingTakesTheSlotOffAndKeepsOnlyTheDefaultLayers) {
    for (const ContestCategory& c : ContestCategories()) {
        SCOPED_TRACE(std::string(c.name));
        ContestFixture f;
        f.TapItem(D::Shoes, 1);  // another slot's points stay
        float others = f.Score();
        f.TapItem(c.slot, 2);
        // In the shoes round the second press replaces shoes 1 in the same slot, so the removal
        // leaves no points at all.
        if (c.slot == D::Shoes) others = 0;
        f.Remove(c.slot);
        EXPECT_FALSE(f.Committed(c.slot));
        EXPECT_EQ(f.Score(), others);
        EXPECT_EQ(f.ScoreText(), Shown(others));
        EXPECT_EQ(f.TickSprite(c.slot), "ui/tick_off");
        EXPECT_EQ(f.GlowSprite(c.slot, 2), "ui/item_glow_off");
        // The base rule keeps these four with their default pictures; the eyes put theirs
        // back themselves.
        static const std::map<D, std::string> kept{{D::Bg, "bride/bg_default"},
                                                   {D::Skin, "bride/skin_01"},
                                                   {D::Lips, "bride/lips_default"},
                                                   {D::Hair, "bride/hair_default"},
                                                   {D::Eye, "bride/eye_default"}};
        auto keeps = kept.find(c.slot);
        // A category missing from the table must lose its layer entirely, so a new default layer
        // needs an entry here.
        EXPECT_EQ(f.LayerShown(c.slot), keeps != kept.end());
        // The picture is compared only where a layer stays; for the other slots there is no
        // default to name.
        if (keeps != kept.end()) {
            EXPECT_EQ(f.LayerPicture(c.slot), keeps->second);
        }
    }
}

TEST(Wardrobe, RemovingWithNothingScoredChangesNothing) {
    ContestFixture f;
    // No item was applied first, so a removal that subtracted points regardless would show up as a
    // score other than 0.
    f.Remove(D::Glove);
    EXPECT_EQ(f.Score(), 0);
    EXPECT_FALSE(f.Committed(D::Glove));
}

// Which main dresses are flagged and shown after a sequence of presses (item 1 of each)
// and removals, and whether the default dress shows.
struct MainDressCase {
    const char* name;
    std::vector<std::pair<D, bool>> steps;  // slot, true = apply, false = remove
    // Two sets, because a flag can outlive its layer: after a long dress and then a frock both are
    // flagged, but only the frock shows.
    std::set<D> flagged, shown;
    bool defaultDress;
};

// The order of steps decides the outcome. A frock or short frock hides the dress before it yet
// leaves its flag, while a long dress over the suit and skirt clears both flags. With long dress,
// short frock, suit, the suit drops the long dress's flag, keeps the short frock's and is the only
// layer shown. Removing the suit from the pair clears both flags, but the skirt's layer stays over
// the default dress.
const MainDressCase kMainDresses[] = {
    {"long dress", {{D::LongDress, true}}, {D::LongDress}, {D::LongDress}, false},
    {"suit", {{D::Suit, true}}, {D::Suit}, {D::Suit}, false},
    {"skirt alone", {{D::Skirt, true}}, {D::Skirt}, {D::Skirt}, true},
    {"suit and skirt", {{D::Suit, true}, {D::Skirt, true}}, {D::Suit, D::Skirt}, {D::Suit, D::Skirt}, false},
    {"skirt then suit", {{D::Skirt, true}, {D::Suit, true}}, {D::Suit, D::Skirt}, {D::Suit, D::Skirt}, false},
    {"long dress over the pair",
     {{D::Suit, true}, {D::Skirt, true}, {D::LongDress, true}},
     {D::LongDress},
     {D::LongDress},
     false},
    {"frock leaves the long dress flagged",
     {{D::LongDress, true}, {D::Frock, true}},
     {D::LongDress, D::Frock},
     {D::Frock},
     false},
    {"short frock leaves the frock flagged",
     {{D::Frock, true}, {D::ShortFrock, true}},
     {D::Frock, D::ShortFrock},
     {D::ShortFrock},
     false},
    {"suit clears long dress and frock only",
     {{D::LongDress, true}, {D::ShortFrock, true}, {D::Suit, true}},
     {D::Suit, D::ShortFrock},
     {D::Suit},
     false},
    {"removing a lone dress clears them all",
     {{D::LongDress, true}, {D::Frock, true}, {D::Frock, false}},
     {},
     {},
     true},
    {"removing the skirt under the suit",
     {{D::Suit, true}, {D::Skirt, true}, {D::Skirt, false}},
     {D::Suit},
     {D::Suit},
     false},
    {"removing the lone skirt", {{D::Skirt, true}, {D::Skirt, false}}, {}, {}, true},
    {"removing the suit clears the pair", {{D::Suit, true}, {D::Skirt, true}, {D::Suit, false}}, {}, {D::Skirt}, true},
    {"shrug hides the default dress", {{D::Shurug, true}}, {}, {}, false},
};

TEST(Wardrobe, MainDressesReplaceOneAnother) {
    // All five are checked in every case, so a dress absent from a case's sets must be both
    // unflagged and hidden. The shrug is left out: it only affects the default dress.
    const D mains[] = {D::LongDress, D::Frock, D::Suit, D::Skirt, D::ShortFrock};
    for (const MainDressCase& c : kMainDresses) {
        SCOPED_TRACE(c.name);
        ContestFixture f;
        // The steps run in the listed order, on item 1 each time, because the flags left behind
        // depend on what was worn before.
        for (auto [slot, apply] : c.steps) apply ? f.TapItem(slot, 1) : f.Remove(slot);
        for (D slot : mains) {
            // A set's count is 0 or 1, so comparing with 1 gives the expected flag directly.
            EXPECT_EQ(f.Committed(slot), c.flagged.count(slot) == 1) << "flag of " << f.NameOf(slot);
            EXPECT_EQ(f.LayerShown(slot), c.shown.count(slot) == 1) << "layer of " << f.NameOf(slot);
        }
        EXPECT_EQ(f.DefaultDressShown(), c.defaultDress);
    }
}

TEST(Wardrobe, BouquetAndBagHideEachOtherAndBothStayScored) {
    ContestFixture f;
    f.TapItem(D::Bouqets, 1);
    f.TapItem(D::Bag, 2);
    EXPECT_TRUE(f.LayerShown(D::Bag));
    EXPECT_FALSE(f.LayerShown(D::Bouqets));
    EXPECT_TRUE(f.Committed(D::Bouqets));
    // The bouquet is hidden by now but still committed, so its points stay in the total beside the
    // bag's.
    EXPECT_EQ(f.Score(), float(f.Points(D::Bouqets, 1) + f.Points(D::Bag, 2)));
    // Pressing a committed item adds no score, but it must still bring the layer back, so an early
    // return for repeated presses may not skip the showing.
    f.TapItem(D::Bouqets, 1);  // the committed bouquet comes back to the hand
    EXPECT_TRUE(f.LayerShown(D::Bouqets));
    EXPECT_FALSE(f.LayerShown(D::Bag));
    EXPECT_TRUE(f.Committed(D::Bag));
}

TEST(Wardrobe, GlowsAndTicksFollowTheCommittedItem) {
    ContestFixture f;
    EXPECT_EQ(f.TickSprite(D::Earing), "ui/tick_off");
    f.TapItem(D::Earing, 2);
    EXPECT_EQ(f.GlowSprite(D::Earing, 2), "ui/item_glow_on");
    EXPECT_EQ(f.TickSprite(D::Earing), "ui/tick_on");
    // Choosing another item in the slot has to move the glow: item 2 goes dark as item 5 lights
    // up. The glow belongs to an item, the tick to the whole slot.
    f.Tap(f.ItemName(D::Earing, 5));
    EXPECT_EQ(f.GlowSprite(D::Earing, 2), "ui/item_glow_off");
    EXPECT_EQ(f.GlowSprite(D::Earing, 5), "ui/item_glow_on");
    f.Remove(D::Earing);
    EXPECT_EQ(f.GlowSprite(D::Earing, 5), "ui/item_glow_off");
    EXPECT_EQ(f.TickSprite(D::Earing), "ui/tick_off");
}

TEST(Wardrobe, LookUpsOutsideTheSlotsKeepTheLastValidSlot) {
    ContestFixture f;
    DressUpManager& m = f.wardrobe();
    // No valid slot is looked up in this test beforehand, so the bag is the answer a new fixture
    // gives for 9, 25 and -1. GetTarget differs: it returns null for an unknown number instead of
    // falling back.
    EXPECT_EQ(m.GetRequiredTargetItem(9), f.Family(D::Bag).gameObject());
    EXPECT_EQ(m.GetRequiredTargetItem(25), f.Family(D::Bag).gameObject());
    EXPECT_EQ(m.GetRequiredTargetType(-1), &f.Family(D::Bag));
    EXPECT_EQ(m.GetTarget(30), nullptr);
}

TEST(Wardrobe, AnItemNumberOutsideTheGridIsLoggedAndIgnored) {
    ContestFixture f;
    f.OpenCategory(D::Shoes);
    // Capture starts before the message is sent, or the error would be missed.
    engine::Log::StartCapture();
    // Sent by method name straight to the family, since no button in the grid carries the number
    // 99.
    f.Family(D::Shoes).SendMessage("ApplyDress", 99);
    EXPECT_TRUE(engine::Log::Contains("has no item 99", engine::LogLevel::Error));
    EXPECT_FALSE(f.Committed(D::Shoes));
    EXPECT_EQ(f.Score(), 0);
}

// Code that clicks an item for the player (the coin and video unlocks) selects its button
// first, so the commit is that button's.
TEST(Wardrobe, AnItemClickedFromCodeCommitsAsThePressedButton) {
    ContestFixture f;
    f.OpenCategory(D::Glove);
    f.engine.events().SetSelectedGameObject(f.Find(f.ItemName(D::Glove, 3)));
    f.ItemButton(D::Glove, 3).onClick.Invoke();
    // The family records the pressed button by its object name, slot and number joined by an
    // underscore.
    EXPECT_EQ(f.Family(D::Glove).lastBtnCliked, "Glove_3");
    EXPECT_EQ(f.Score(), float(f.Points(D::Glove, 3)));
    int voices = f.VoiceLines();
    // A real press after the click from code must be recognised as a repeat, so no further voice
    // line plays.
    f.Tap(f.ItemName(D::Glove, 3));
    EXPECT_EQ(f.VoiceLines(), voices);
}

TEST(Wardrobe, AClickWithNothingSelectedStillCommits) {
    ContestFixture f;
    f.OpenCategory(D::Glove);
    // With the selection cleared, the commit has to work out its item without asking the event
    // system which button is selected.
    f.engine.events().SetSelectedGameObject(nullptr);
    f.ItemButton(D::Glove, 2).onClick.Invoke();
    EXPECT_TRUE(f.Committed(D::Glove));
    EXPECT_EQ(f.Score(), float(f.Points(D::Glove, 2)));
}

// Everything a preview may touch, to compare before and after it.
struct Outfit {
    // One entry per category, in the order ContestCategories gives them, so equal positions in two
    // outfits mean the same slot.
    std::vector<bool> shown, flagged;
    // Pictures and ticks also have one entry per category, but glows run on through the items of
    // all grids in turn.
    std::vector<std::string> pictures, glows, ticks;
    bool defaultDress;
    float score;
    std::string scoreText;
    bool operator==(const Outfit&) const = default;
};

// Only reads the fixture, so it can be called before and after a step without disturbing what is
// compared.
Outfit Look(ContestFixture& f) {
    Outfit o{};
    for (const ContestCategory& c : ContestCategories()) {
        o.shown.push_back(f.LayerShown(c.slot));
        o.flagged.push_back(f.Committed(c.slot));
        // A hidden layer is recorded as an empty name, so a picture left changed on a layer nobody
        // sees does not count as a difference.
        o.pictures.push_back(f.LayerShown(c.slot) ? f.LayerPicture(c.slot) : "");  // what shows
        o.ticks.push_back(f.TickSprite(c.slot));
        for (auto& glow : f.Grid(c.slot).ObjectGlows) o.glows.push_back(glow->sprite.name);
    }
    o.defaultDress = f.DefaultDressShown();
    o.score = f.Score();
    o.scoreText = f.ScoreText();
    return o;
}

// The committed items are pressed first and lockedItem is then previewed in slot, which may be a
// slot that already holds something.
struct PreviewCase {
    const char* name;
    std::vector<std::pair<D, int>> committed;
    D slot;
    int lockedItem;
    // Proves that the preview reached the bride. Without it, a preview that did nothing would pass
    // the comparison afterwards.
    std::function<bool(ContestFixture&)> previewShows;  // what the preview changed on the bride
};

// Some cases displace other slots, as the long dress does with suit and skirt, so cancelling must
// bring back layers outside the previewed slot. Others only swap the picture within their own
// slot, as long dress 9 over 2 does, and there the old picture must return.
const PreviewCase kPreviews[] = {
    {"a long dress over the suit and skirt",
     {{D::Suit, 1}, {D::Skirt, 2}},
     D::LongDress,
     5,
     [](ContestFixture& f) { return f.LayerShown(D::LongDress) && !f.LayerShown(D::Suit) && !f.LayerShown(D::Skirt); }},
    {"a bag over the bouquet",
     {{D::Bouqets, 1}},
     D::Bag,
     4,
     [](ContestFixture& f) { return f.LayerShown(D::Bag) && !f.LayerShown(D::Bouqets); }},
    {"a shrug over the default dress",
     {},
     D::Shurug,
     4,
     [](ContestFixture& f) { return f.LayerShown(D::Shurug) && !f.DefaultDressShown(); }},
    {"a long dress over the committed one",
     {{D::LongDress, 2}},
     D::LongDress,
     9,
     [](ContestFixture& f) { return f.LayerPicture(D::LongDress) == "bride/longdress_09"; }},
    {"a frock over a committed long dress",
     {{D::LongDress, 3}},
     D::Frock,
     4,
     [](ContestFixture& f) { return f.LayerShown(D::Frock) && !f.LayerShown(D::LongDress); }},
    {"a skirt over the suit pair",
     {{D::Suit, 2}, {D::Skirt, 1}},
     D::Skirt,
     4,
     [](ContestFixture& f) { return f.LayerPicture(D::Skirt) == "bride/skirt_04"; }},
};

TEST(Wardrobe, CancellingAPreviewRestoresTheCommittedOutfit) {
    for (const PreviewCase& c : kPreviews) {
        SCOPED_TRACE(c.name);
        ContestFixture f;
        for (auto [slot, item] : c.committed) f.TapItem(slot, item);
        // Opened before the outfit is recorded, so whatever opening a category changes is not
        // taken for an effect of the preview.
        f.OpenCategory(c.slot);
        Outfit before = Look(f);
        int voices = f.VoiceLines();
        f.PreviewLocked(c.slot, c.lockedItem);
        EXPECT_TRUE(c.previewShows(f));
        // While the preview shows, the score and the voice lines must stand still, because nothing
        // has been chosen yet.
        EXPECT_EQ(f.Score(), before.score);
        EXPECT_EQ(f.VoiceLines(), voices);
        EXPECT_TRUE(f.engine.Find("ItemsUnlockPanleOnCoins"));
        f.CancelPreview();
        // A static flag shared by the whole program, so leaving it set would carry over into the
        // next case's fixture.
        EXPECT_FALSE(GameConstants::isLockedClicked);
        EXPECT_FALSE(f.screen().ItemsUnlockPanleOnCoins->activeSelf());
        EXPECT_TRUE(f.screen().submitBtn->activeSelf());
        Outfit after = Look(f);
        // Compared field by field rather than as a whole, so a failure names the part that was not
        // restored.
        EXPECT_EQ(after.shown, before.shown);
        EXPECT_EQ(after.flagged, before.flagged);
        EXPECT_EQ(after.pictures, before.pictures);
        EXPECT_EQ(after.glows, before.glows);
        EXPECT_EQ(after.ticks, before.ticks);
        EXPECT_EQ(after.defaultDress, before.defaultDress);
        EXPECT_EQ(after.score, before.score);
        EXPECT_EQ(after.scoreText, before.scoreText);
    }
}

TEST(Wardrobe, OpeningAnotherCategoryEndsAPreviewTheSameWay) {
    ContestFixture f;
    f.TapItem(D::Bouqets, 3);
    f.OpenCategory(D::Bag);
    Outfit before = Look(f);
    f.PreviewLocked(D::Bag, 8);
    // The unlock panel covers the bar; a category opened from code meets the preview.
    f.screen().MainSelectionButtonDressup(Slot(D::Bouqets));
    EXPECT_FALSE(GameConstants::isLockedClicked);
    // The bag was never committed, so the outfit must again be the one with bouquet 3 in hand and
    // only its points scored.
    Outfit after = Look(f);
    EXPECT_EQ(after.shown, before.shown);
    EXPECT_EQ(after.flagged, before.flagged);
    EXPECT_EQ(after.score, before.score);
}

TEST(Wardrobe, APreviewThenBoughtScoresAsAChoice) {
    ContestFixture f;
    f.TapItem(D::Shoes, 1);
    int voices = f.VoiceLines();
    f.PreviewLocked(D::Shoes, 3);
    // During the preview the points and the glow stay with shoes 1, although item 3 is the one
    // being tried on.
    EXPECT_EQ(f.Score(), float(f.Points(D::Shoes, 1)));
    EXPECT_EQ(f.GlowSprite(D::Shoes, 1), "ui/item_glow_on");
    f.BuyPreviewed(D::Shoes, 3);
    EXPECT_EQ(f.Score(), float(f.Points(D::Shoes, 3)));
    EXPECT_EQ(f.GlowSprite(D::Shoes, 3), "ui/item_glow_on");
    EXPECT_EQ(f.GlowSprite(D::Shoes, 1), "ui/item_glow_off");
    // Holds the item number itself, counted from 1, unlike the grid's selectedItemsNo, which would
    // be 2 here.
    EXPECT_EQ(f.Family(D::Shoes).tempNoforPriviousTarget, 3);
    // The baseline dates from before the preview, so exactly one more line means the preview was
    // silent and the purchase spoke once.
    EXPECT_EQ(f.VoiceLines(), voices + 1);
    // The purchase ended the preview: reopening the side re-applies the bought shoes.
    f.Tap("DressUpBtn");
    // Gives the side time to reopen before the bride and the score are read.
    f.Step(1.2);
    EXPECT_EQ(f.LayerPicture(D::Shoes), "bride/shoes_03");
    EXPECT_EQ(f.Score(), float(f.Points(D::Shoes, 3)));
}

}  // namespace
}  // namespace game::testing
