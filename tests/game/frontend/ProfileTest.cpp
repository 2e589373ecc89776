/*
 * Drives the hub through taps and typed text, then reads back stored preferences, label texts and
 * sprite names. A test usually stores the values its case needs, loads the hub, opens the profile
 * panel and goes on from there to the avatar picker or the name panel. The panels share their
 * state through the preferences "PicTrue", "PicNo", "profileNo" and "MyId", so a change made in
 * one panel has to show up in the others. Tables of values cover the edges of the name, the stored
 * avatar and the number of open avatars.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/core/UIControler.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/PlayerProfile.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

// The hub's profile panel, name panel and avatar picker.
class Profile : public FrontFixture {
protected:
    void OpenHub() {
        Load("EventSelection");
        Frames(1);
    }
    std::string SpriteOf(std::string_view name) {
        auto* go = Find(name);
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite.name : "<none>";
    }
    bool Shown(std::string_view name) { return engine().Find(name) != nullptr; }
    // The picker is reached from the profile panel, so the photo on the bar has to be tapped
    // first. The hub must already be loaded.
    void OpenPicker() {
        Tap("ProfilePhotoOnBar");
        Tap("ChangeAvatarBtn");
    }
    // The ticks shown, as avatar numbers.
    std::vector<int> Ticked() {
        // Collecting every tick, not just the first, makes a stale second tick or a missing one
        // fail the comparison.
        std::vector<int> out;
        for (int n = 1; n <= 16; ++n)
            if (Shown("Tick" + std::to_string(n))) out.push_back(n);
        return out;
    }
    bool Unlocked(int n) {
        auto* avatar = Find("Avatar" + std::to_string(n));
        // An avatar counts as open only if its button is enabled and its lock is hidden, so a
        // half-updated cell reads as locked. A missing avatar also reads as locked.
        return avatar && avatar->GetComponent<engine::Button>()->enabled() && !Shown("AvatarLock" + std::to_string(n));
    }
    void TypeName(std::string typed) {
        Tap("DisplayName");
        // The text is queued as an input event, so a frame has to run before it can arrive. The
        // tap on the field comes first so that the field is there to receive it.
        engine().events().QueueTextInput(std::move(typed));
        Frames(1);
    }
};

TEST_F(Profile, FreshInstallShowsTheFirstAvatarAndAnEmptyRecord) {
    OpenHub();
    Tap("ProfilePhotoOnBar");
    Frames(1);
    EXPECT_EQ(TextOf("ProfileName"), "Player_1");
    EXPECT_EQ(TextOf("Tagtxt"), "Immature");
    EXPECT_EQ(TextOf("Levelcount"), "0");
    for (const char* total : {"TotalEarnedCoins", "TotalWins", "TotalLevel", "TotalMultiLevelPlayed", "Totalcoins",
                              "Totalcoins2", "TotalCoinsMulti"})
        EXPECT_EQ(TextOf(total), "0") << total;
    // A stored 0 and a missing key could look the same on a label; this proves the record was
    // really written.
    EXPECT_TRUE(engine::Prefs::HasKey("TotalWins"));
    EXPECT_EQ(SpriteOf("ProfileMyPic"), "profile/pic_1");
    EXPECT_FALSE(Shown("ProfileMyPicPlaceholder"));
    Tap("ChangeAvatarBtn");
    EXPECT_EQ(Ticked(), std::vector<int>{1});
    EXPECT_TRUE(Unlocked(1));
    EXPECT_FALSE(Unlocked(2));
    EXPECT_EQ(SpriteOf("ProfilePhotoOnBar"), "profile/pic_1");
}

TEST_F(Profile, ChoosingAnOpenAvatarStoresItAndShowsItOnTheBarAtOnce) {
    // Three open avatars make number 3 the last one that can be chosen and number 4 the first
    // locked one, so both sides of the edge are tried below.
    engine::Prefs::SetInt("profileNo", 3);
    OpenHub();
    OpenPicker();
    Tap("Avatar3");
    EXPECT_EQ(Int("PicNo"), 3);
    EXPECT_EQ(Int("PicTrue"), 1);
    EXPECT_EQ(Ticked(), std::vector<int>{3});
    EXPECT_EQ(SpriteOf("PickerMyPic"), "profile/pic_3");
    EXPECT_FALSE(Shown("PickerMyPicPlaceholder"));
    // No scene is reloaded between the choice and these checks, so the bar and the hub photo have
    // to be updated by the choice itself.
    EXPECT_EQ(SpriteOf("ProfilePhotoOnBar"), "profile/pic_3");
    EXPECT_EQ(SpriteOf("MyPic"), "profile/pic_3");
    Tap("Avatar4");  // still locked: the press does nothing
    EXPECT_EQ(Int("PicNo"), 3);
}

struct NameCase {
    const char* typed;
    const char* stored;  // nullptr: nothing stored
};

class NameEntry : public Profile, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameEntry, WhatIsTypedIsStoredAndShownOnTheHub) {
    OpenHub();
    Tap("ProfilePhotoOnBar");
    Tap("EditNameBtn");
    TypeName(GetParam().typed);
    Tap("CreateNameBtn");
    // A null entry stands for input that is not accepted, in which case the default name stays
    // both in the store and on the hub.
    std::string expected = GetParam().stored ? GetParam().stored : "Player_1";
    EXPECT_EQ(engine::Prefs::GetString("MyId"), expected);
    EXPECT_EQ(TextOf("PlayerName"), expected);
    EXPECT_TRUE(Shown("FirstTimeNamePanel"));  // confirming closes nothing
    Tap("NameCloseBtn");
    EXPECT_FALSE(Shown("FirstTimeNamePanel"));
}

// Empty input keeps the default, while three blanks count as a name and are stored as they are.
// The tab is dropped from inside the text, and the 25 letters are cut to the first 20.
INSTANTIATE_TEST_SUITE_P(Table, NameEntry,
                         ::testing::Values(NameCase{"Anna", "Anna"}, NameCase{"", nullptr}, NameCase{"   ", "   "},
                                           NameCase{"A\tB", "AB"},
                                           NameCase{"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"}));

TEST_F(Profile, ClearedNameComesBackWithinAFrame) {
    OpenHub();
    Tap("ProfilePhotoOnBar");
    // The name is wiped behind the open panel's back, so only something that looks at the store
    // again in the next frame can bring the default back.
    engine::Prefs::SetString("MyId", "");
    Frames(1);
    EXPECT_EQ(engine::Prefs::GetString("MyId"), "Player_1");
    EXPECT_EQ(TextOf("ProfileName"), "Player_1");
}

struct PickerBound {
    int picTrue, picNo;
    int ticked;
};

class PickerBounds : public Profile, public ::testing::WithParamInterface<PickerBound> {};

TEST_P(PickerBounds, StoredAvatarOrTheFirst) {
    engine::Prefs::SetInt("PicTrue", GetParam().picTrue);
    engine::Prefs::SetInt("PicNo", GetParam().picNo);
    OpenHub();
    OpenPicker();
    std::string shown = "profile/pic_" + std::to_string(GetParam().ticked);
    EXPECT_EQ(Ticked(), std::vector<int>{GetParam().ticked});
    EXPECT_EQ(SpriteOf("PickerMyPic"), shown);
    EXPECT_EQ(SpriteOf("ProfileMyPic"), shown);
    EXPECT_EQ(SpriteOf("ProfilePhotoOnBar"), shown);
}

// "PicNo" counts only while "PicTrue" is 1 and the number lies in 1 to 16. So {1, 4} shows avatar
// 4, {0, 4} falls back to 1 because of the flag, and 0, 17 and -3 fall back to 1 because of the
// range.
INSTANTIATE_TEST_SUITE_P(Table, PickerBounds,
                         ::testing::Values(PickerBound{1, 4, 4}, PickerBound{0, 4, 1}, PickerBound{1, 0, 1},
                                           PickerBound{1, 17, 1}, PickerBound{1, -3, 1}));

class UnlockCount : public Profile, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(UnlockCount, TheFirstProfileNoAvatarsOpen) {
    OpenHub();
    // Stored after the hub has loaded, so the picker has to go by the value current when it opens.
    engine::Prefs::SetInt("profileNo", GetParam().first);
    OpenPicker();
    int open = 0;
    for (int n = 1; n <= 16; ++n) open += Unlocked(n);
    EXPECT_EQ(open, GetParam().second);
}

// The count is held to 0 to 16: 17 opens all sixteen avatars and -5 opens none.
INSTANTIATE_TEST_SUITE_P(Table, UnlockCount,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 1}, std::pair{16, 16}, std::pair{17, 16},
                                           std::pair{-5, 0}));

TEST_F(Profile, OutOfRangeChoiceChangesNothing) {
    OpenHub();
    OpenPicker();
    auto* picker = Find("PictureSelection")->GetComponent<PictureSelection>();
    // The method is called directly to pass in numbers just outside 1 to 16. A refused choice must
    // not even create the "PicNo" key, and the tick stays on the first avatar.
    for (int n : {0, 17, -1}) picker->SelectPic(n);
    EXPECT_FALSE(engine::Prefs::HasKey("PicNo"));
    EXPECT_EQ(Ticked(), std::vector<int>{1});
}

TEST_F(Profile, EveryAvatarListNamesTheSixteenInOrder) {
    OpenHub();
    std::vector<std::string> expected;
    for (int n = 1; n <= 16; ++n) expected.push_back("profile/pic_" + std::to_string(n));
    auto names = [](const std::vector<engine::Sprite>& sprites) {
        std::vector<std::string> out;
        for (auto& s : sprites) out.push_back(s.name);
        return out;
    };
    EXPECT_EQ(names(MainSelectionScript::Instance->Photos), expected);
    Tap("ProfilePhotoOnBar");
    EXPECT_EQ(names(Find("ProfilePanel")->GetComponent<ProfilePanel>()->Photos), expected);
    // Stored before the contest scene loads, so that its photo shows the choice. Avatar 12 is the
    // entry at index 11, which catches a slip between numbers from 1 and indexes from 0.
    engine::Prefs::SetInt("PicTrue", 1);
    engine::Prefs::SetInt("PicNo", 12);
    Load("Multi-Starvane Events");
    Frames(2);
    auto* contest = engine().FindObjectOfType<UIControler>();
    ASSERT_TRUE(contest);
    EXPECT_EQ(names(contest->MyProfilePhotos), expected);
    EXPECT_EQ(SpriteOf("ProfilePic"), "profile/pic_12");
}

}  // namespace
}  // namespace game::testing
