/*
 * Keeps a table of preference keys with their types and defaults, and offers helpers that read,
 * create and raise stored integers. Only ReadIntKey and FindStoredKey consult the table; the other
 * helpers go straight to the preferences. The last two functions build an unlock key and turn the
 * stored picture number into a list index.
 */
#include "game/core/StoredKeys.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"

namespace game {

namespace {
// A third value is the number ReadIntKey returns while the key is absent. Lookup takes the first
// match, so a name listed twice would hide its later entry. The table lives as long as the
// program, so pointers and spans into it stay valid.
constexpr std::array kShared{
    StoredKeyInfo{keys::TotalCoins, KeyType::Int},        StoredKeyInfo{keys::KeyCounts, KeyType::Int},
    StoredKeyInfo{keys::PicTrue, KeyType::Int},           StoredKeyInfo{keys::PicNo, KeyType::Int},
    StoredKeyInfo{keys::MyId, KeyType::String},           StoredKeyInfo{keys::EarnedCoins, KeyType::Int},
    StoredKeyInfo{keys::TotalWins, KeyType::Int},         StoredKeyInfo{keys::TotalFreeModeRatings, KeyType::Int},
    StoredKeyInfo{keys::PopUpTrue, KeyType::Int},         StoredKeyInfo{keys::FirstCheck, KeyType::Int},
    StoredKeyInfo{keys::EventCheck, KeyType::Int},        StoredKeyInfo{keys::isDailyRewardAvelable, KeyType::Int},
    StoredKeyInfo{keys::MultiLevelPlayed, KeyType::Int},  StoredKeyInfo{keys::PrivacyPolicy, KeyType::Int},
    StoredKeyInfo{keys::TotalRatings, KeyType::Int},      StoredKeyInfo{keys::MultiStarvane, KeyType::Int},
    StoredKeyInfo{keys::ratePopupCount, KeyType::Int, 1},
    StoredKeyInfo{keys::GameplayCount, KeyType::Int},     StoredKeyInfo{keys::isbaouquetPlay, KeyType::Int},
    StoredKeyInfo{keys::isInvitationPlay, KeyType::Int},  StoredKeyInfo{keys::playScenCount, KeyType::Int},
    StoredKeyInfo{keys::KeyVal, KeyType::Int},            StoredKeyInfo{keys::FreeMagnert, KeyType::Int},
    StoredKeyInfo{keys::DayStamp, KeyType::String},       StoredKeyInfo{keys::GiftBoxStamp, KeyType::String},
    StoredKeyInfo{keys::GiftBoxLock, KeyType::Int},       StoredKeyInfo{keys::WelcomeCounter, KeyType::Int, 1},
    StoredKeyInfo{keys::GiftBoxReward, KeyType::Int},     StoredKeyInfo{keys::TimeStart, KeyType::Int},
    StoredKeyInfo{keys::Start2, KeyType::Int},            StoredKeyInfo{keys::String1, KeyType::String},
    StoredKeyInfo{keys::dailyRewardFirstDaySave, KeyType::Int},
    StoredKeyInfo{keys::dailyRewardSAveMilliSecondPref, KeyType::String},
    StoredKeyInfo{keys::InvitationCard, KeyType::Int},    StoredKeyInfo{keys::FlowrCard, KeyType::Int},
    StoredKeyInfo{keys::CakeDecocard, KeyType::Int},      StoredKeyInfo{keys::isInvetationCardHasValue, KeyType::Int},
    StoredKeyInfo{keys::isFlowerCardHasValue, KeyType::Int}, StoredKeyInfo{keys::isCakeCardHasValue, KeyType::Int},
    StoredKeyInfo{keys::AddWelcomeGift, KeyType::Int},
    StoredKeyInfo{keys::profileNo, KeyType::Int},         StoredKeyInfo{keys::LevelPlayed, KeyType::Int},
    StoredKeyInfo{keys::EarnedCoinsMulti, KeyType::Int},  StoredKeyInfo{keys::LevelStatus, KeyType::Int},
    StoredKeyInfo{keys::fillAmount, KeyType::Float},      StoredKeyInfo{keys::ItemsUnlocked, KeyType::Int},
    StoredKeyInfo{keys::CakeScenePlayer, KeyType::Int},   StoredKeyInfo{keys::isAllLevelPlayed, KeyType::Int},
};
}  // namespace

std::span<const StoredKeyInfo> SharedStoredKeys() { return kShared; }

const StoredKeyInfo* FindStoredKey(std::string_view name) {
    for (auto& k : kShared)
        if (k.name == name) return &k;
    return nullptr;
}

int ReadIntKey(std::string_view name) {
    const StoredKeyInfo* info = FindStoredKey(name);
    // The default is returned, not stored: an absent ratePopupCount reads as 1 and stays absent.
    // Names outside the table default to 0.
    return engine::Prefs::GetInt(name, info ? info->intDefault : 0);
}

void EnsureIntKey(std::string_view name, int defaultValue) {
    // An existing value is kept, even one that differs from the default.
    if (!engine::Prefs::HasKey(name)) engine::Prefs::SetInt(name, defaultValue);
}

int AddToIntKey(std::string_view name, int amount) {
    // Added in a wider type so that the sum cannot overflow before it is clamped. Negative values
    // are kept, unlike in AddToStoredCount: -7 plus 50 gives 43.
    const long long sum = (long long)engine::Prefs::GetInt(name) + amount;
    const int value = int(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    engine::Prefs::SetInt(name, value);
    return value;
}

// The current ModeName is part of the key, so one object has a separate unlock in each mode, and
// the name must be built while the intended mode is set.
std::string UnlockKeyName(std::string_view objectName) { return std::string(objectName) + GameConstants::ModeName; }

int ChosenProfilePhotoIndex(int photoCount) {
    if (engine::Prefs::GetInt(keys::PicTrue) != 1) return 0;
    int picNo = engine::Prefs::GetInt(keys::PicNo);
    // PicNo counts from 1 and the result from 0: with five pictures, 3 gives index 2, while 0 or 6
    // is logged and gives 0. With no pictures the result is still 0, so the caller must check for
    // an empty list before indexing.
    if (picNo < 1 || picNo > photoCount) {
        engine::Log::Error("Stored \"PicNo\" {} is outside the {} profile pictures; showing the first", picNo,
                           photoCount);
        return 0;
    }
    return picNo - 1;
}

}  // namespace game
