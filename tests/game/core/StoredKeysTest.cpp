/*
 * Checks the table of stored preference keys: their types, their defaults, and the names of unlock
 * keys. Integer keys are read through ReadIntKey, which supplies the table's default when nothing
 * usable is stored.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"
#include "game/core/StoredKeys.h"

namespace game {
namespace {

// Each key is checked before and after a write, with the accessor that matches its type.
// ratePopupCount is named separately because its default is 1 and not 0.
TEST(StoredKeys, EveryKeyReadsItsDefaultUntilWritten) {
    engine::Engine e;
    for (const StoredKeyInfo& k : SharedStoredKeys()) {
        SCOPED_TRACE(std::string(k.name));
        EXPECT_FALSE(engine::Prefs::HasKey(k.name));
        if (k.type == KeyType::String) {
            EXPECT_EQ(engine::Prefs::GetString(k.name), "");
            engine::Prefs::SetString(k.name, "Player_1");
            EXPECT_EQ(engine::Prefs::GetString(k.name), "Player_1");
        } else {
            EXPECT_EQ(ReadIntKey(k.name), k.intDefault);
            engine::Prefs::SetInt(k.name, 42);
            EXPECT_EQ(ReadIntKey(k.name), 42);
        }
    }
    EXPECT_EQ(FindStoredKey("ratePopupCount")->intDefault, 1);
    EXPECT_EQ(FindStoredKey("MyId")->type, KeyType::String);
}

// Values are not converted between types: the text "lots" reads as 0 and the number 3 as an empty
// string.
TEST(StoredKeys, AValueOfAnotherTypeReadsTheDefault) {
    engine::Engine e;
    engine::Prefs::SetString("TotalCoins", "lots");
    engine::Prefs::SetInt("MyId", 3);
    EXPECT_EQ(ReadIntKey("TotalCoins"), 0);
    EXPECT_EQ(engine::Prefs::GetString("MyId"), "");
    EXPECT_EQ(ReadIntKey("ratePopupCount"), 1);
}

// The second call must keep the stored 3; overwriting it would lose the player's value.
TEST(StoredKeys, EnsureCreatesOnlyWhatIsMissing) {
    engine::Engine e;
    EnsureIntKey("EventCheck");
    EXPECT_TRUE(engine::Prefs::HasKey("EventCheck"));
    engine::Prefs::SetInt("EventCheck", 3);
    EnsureIntKey("EventCheck");
    EXPECT_EQ(engine::Prefs::GetInt("EventCheck"), 3);
}

// With no event chosen the name stays bare. The final Reinitialise keeps the event's suffix out of
// later tests, since ModeName is static.
TEST(StoredKeys, UnlockKeysCarryTheContestEvent) {
    GameConstants::Reinitialise();
    EXPECT_EQ(UnlockKeyName("LongDress_5_Lock"), "LongDress_5_Lock");
    GameConstants::ModeName = "MajesticEntries_Event";
    EXPECT_EQ(UnlockKeyName("LongDress_5_Lock"), "LongDress_5_LockMajesticEntries_Event");
    GameConstants::Reinitialise();
}

}  // namespace
}  // namespace game
