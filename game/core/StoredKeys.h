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
inline constexpr std::string_view KeyVal = "KeyVal";
inline constexpr std::string_view FreeMagnert = "FreeMagnert";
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
