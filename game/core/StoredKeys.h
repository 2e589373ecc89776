#pragma once
#include <span>
#include <string>
#include <string_view>

namespace game {

// Stored keys shared between screens. Each screen names the further keys it owns.
namespace keys {
inline constexpr std::string_view TotalCoins = "TotalCoins";
inline constexpr std::string_view KeyCounts = "KeyCounts";
inline constexpr std::string_view PicTrue = "PicTrue";
inline constexpr std::string_view PicNo = "PicNo";
inline constexpr std::string_view MyId = "MyId";
inline constexpr std::string_view EarnedCoins = "EarnedCoins";
inline constexpr std::string_view TotalWins = "TotalWins";
inline constexpr std::string_view TotalFreeModeRatings = "TotalFreeModeRatings";
inline constexpr std::string_view PopUpTrue = "PopUpTrue";
inline constexpr std::string_view FirstCheck = "FirstCheck";
inline constexpr std::string_view EventCheck = "EventCheck";
inline constexpr std::string_view isDailyRewardAvelable = "isDailyRewardAvelable";
inline constexpr std::string_view MultiLevelPlayed = "MultiLevelPlayed";
inline constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";
inline constexpr std::string_view TotalRatings = "TotalRatings";
inline constexpr std::string_view MultiStarvane = "Multi-Starvane";
inline constexpr std::string_view ratePopupCount = "ratePopupCount";
inline constexpr std::string_view GameplayCount = "GameplayCount";
inline constexpr std::string_view isbaouquetPlay = "isbaouquetPlay";
// The invitation card's first completion, and the level the selection loaded last.
inline constexpr std::string_view isInvitationPlay = "isInvitationPlay";
inline constexpr std::string_view playScenCount = "playScenCount";
inline constexpr std::string_view KeyVal = "KeyVal";
inline constexpr std::string_view FreeMagnert = "FreeMagnert";
// The timed gifts: countdown stamps (text), the gift box's lock and the 24-hour gift's state.
inline constexpr std::string_view DayStamp = "DayStamp";
inline constexpr std::string_view GiftBoxStamp = "GiftBoxStamp";
inline constexpr std::string_view GiftBoxLock = "GiftBoxLock";
inline constexpr std::string_view WelcomeCounter = "WelcomeCounter";
inline constexpr std::string_view GiftBoxReward = "GiftBoxReward";
inline constexpr std::string_view TimeStart = "TimeStart";
inline constexpr std::string_view Start2 = "Start2";
inline constexpr std::string_view String1 = "String1";
inline constexpr std::string_view dailyRewardFirstDaySave = "dailyRewardFirstDaySave";
inline constexpr std::string_view dailyRewardSAveMilliSecondPref = "dailyRewardSAveMilliSecondPref";
// The hub's event cards: each lock's unlock key, and the flags of events bought or offered.
inline constexpr std::string_view InvitationCard = "InvitationCard";
inline constexpr std::string_view FlowrCard = "FlowrCard";
inline constexpr std::string_view CakeDecocard = "CakeDecocard";
inline constexpr std::string_view isInvetationCardHasValue = "isInvetationCardHasValue";
inline constexpr std::string_view isFlowerCardHasValue = "isFlowerCardHasValue";
inline constexpr std::string_view isCakeCardHasValue = "isCakeCardHasValue";
inline constexpr std::string_view AddWelcomeGift = "AddWelcomeGift";
inline constexpr std::string_view profileNo = "profileNo";
inline constexpr std::string_view LevelPlayed = "LevelPlayed";
inline constexpr std::string_view EarnedCoinsMulti = "EarnedCoinsMulti";
inline constexpr std::string_view LevelStatus = "LevelStatus";
inline constexpr std::string_view fillAmount = "fillAmount";
inline constexpr std::string_view ItemsUnlocked = "ItemsUnlocked";
// The cake's completion: every visit's, and the last Next's.
inline constexpr std::string_view CakeScenePlayer = "CakeScenePlayer";
inline constexpr std::string_view isAllLevelPlayed = "isAllLevelPlayed";
}  // namespace keys

enum class KeyType { Int, Float, String };

struct StoredKeyInfo {
    std::string_view name;
    KeyType type;
    int intDefault = 0;  // strings default to the empty text, floats to 0
};

// The shared keys with their types and defaults.
std::span<const StoredKeyInfo> SharedStoredKeys();
const StoredKeyInfo* FindStoredKey(std::string_view name);

// An integer key read with its listed default (0 for a key not listed).
int ReadIntKey(std::string_view name);
// Writes the default when the key is absent ("created as 0").
void EnsureIntKey(std::string_view name, int defaultValue = 0);

// Adds to a stored integer without running past the int range; returns the new value.
int AddToIntKey(std::string_view name, int amount);

// The unlock key of a lock object: its name with the current contest event's suffix.
std::string UnlockKeyName(std::string_view objectName);

// Zero-based index into the profile pictures: "PicNo" - 1 while "PicTrue" is 1, else the
// first; a stored number outside the list falls back to the first with a logged error.
int ChosenProfilePhotoIndex(int photoCount);

}  // namespace game
