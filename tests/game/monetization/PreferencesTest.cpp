/*
 * Pins down how typed preferences are kept in engine::Prefs by writing through one side and
 * reading through the other. Bools are held as integers and 64-bit values as text, and defaults
 * answer only while the key is absent.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "MonetizationFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/monetization/MonetizationPreferences.h"

namespace monetization_test {
namespace {

using game::monetization::MonetizationPreferences;
template <class T>
using Pref = MonetizationPreferences::Preferences<T>;

TEST_F(MonetizationFixture, FreshInstallReadsPersonalizedAdsTrueAndTheRestFalseOrZero) {
    EXPECT_FALSE(MonetizationPreferences::PrivacyPolicy.Get());
    EXPECT_FALSE(MonetizationPreferences::ConsentEuropeanArea.Get());
    EXPECT_EQ(MonetizationPreferences::SessionCount.Get(), 0);
    EXPECT_FALSE(MonetizationPreferences::HasUserConsent_UMP.Get());
    EXPECT_TRUE(MonetizationPreferences::PersonalizedAds.Get());
}

TEST_F(MonetizationFixture, BoolIsStoredAsOneOrZeroAndReadAsGreaterThanZero) {
    const Pref<bool> flag{"BVPrefs_Test", true};
    flag.Set(false);
    // The fallback 99 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Prefs::GetInt("BVPrefs_Test", 99), 0);
    EXPECT_FALSE(flag.Get());  // stored, so the default no longer answers
    for (auto [stored, expected] : {std::pair{5, true}, {1, true}, {0, false}, {-1, false}}) {
        engine::Prefs::SetInt("BVPrefs_Test", stored);
        EXPECT_EQ(flag.Get(), expected) << stored;
    }
}

TEST_F(MonetizationFixture, SixtyFourBitValuesTravelAsDecimalText) {
    const Pref<int64_t> big{"BVPrefs_Big", 7};
    EXPECT_EQ(big.Get(), 7);
    big.Set(INT64_MAX);
    EXPECT_EQ(engine::Prefs::GetString("BVPrefs_Big"), "9223372036854775807");
    EXPECT_EQ(big.Get(), INT64_MAX);
    // Trailing letters, no digits, and a number past INT64_MAX all read as 0, not as the default
    // 7, because the key exists.
    for (const char* text : {"12x", "", "99999999999999999999"}) {
        engine::Prefs::SetString("BVPrefs_Big", text);
        EXPECT_EQ(big.Get(), 0) << text;
    }
}

TEST_F(MonetizationFixture, TypedValuesRoundTripAndOtherTypesStoreNothing) {
    // 0.5 and 2.25 are exact in binary, so the round trip can be compared with plain equality.
    const Pref<float> f{"BVPrefs_F", 0.5f};
    const Pref<std::string> s{"BVPrefs_S", "none"};
    f.Set(2.25f);
    s.Set("text");
    EXPECT_EQ(f.Get(), 2.25f);
    EXPECT_EQ(s.Get(), "text");

    // Set writes no key for a double, so Get keeps giving the default 3.0 until some other code
    // creates the key.
    const Pref<double> unsupported{"BVPrefs_D", 3.0};
    unsupported.Set(4.0);
    EXPECT_FALSE(engine::Prefs::HasKey("BVPrefs_D"));
    EXPECT_EQ(unsupported.Get(), 3.0);
    engine::Prefs::SetInt("BVPrefs_D", 1);
    EXPECT_EQ(unsupported.Get(), 0.0);  // an existing key of an unsupported type reads empty
}

}  // namespace
}  // namespace monetization_test
