/*
 * Binds each stored setting to a key, a type and a default, and picks the matching store call at
 * compile time. Get and Set go through the prefs_detail functions, so code including this header
 * does not see the engine's store. The objects hold no current value: each Get asks the store
 * again, and a Set is seen by the next Get of the same key.
 */
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace game::monetization {

namespace prefs_detail {
int GetInt(const std::string& key);
float GetFloat(const std::string& key);
std::string GetString(const std::string& key);
bool Has(const std::string& key);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
int64_t ParseInt64(const std::string& text);  // unparsable: 0
}  // namespace prefs_detail

// The services' stored preferences.
struct MonetizationPreferences {
    // One typed value in the preference store. bool is stored as 1 / 0 and read back as
    // "stored integer > 0"; a 64-bit integer as decimal text. Other types store nothing.
    template <class T>
    class Preferences {
    public:
        Preferences(std::string key, T defaultValue) : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {}

        // The key is what ties the object to its stored value; changing its text leaves values
        // saved under the old key unread.
        const std::string Key;
        const T DefaultValue;

        T Get() const;
        // Written to the store without forcing it to disk.
        void Set(const T& value) const;
    };

    static inline const Preferences<bool> PrivacyPolicy{"BVPrefs_PrivacyPolicy", false};
    static inline const Preferences<bool> ConsentEuropeanArea{"BVPrefs_ConsentEuropeanArea", false};
    static inline const Preferences<int> SessionCount{"BVPrefs_SessionCount", 0};
    static inline const Preferences<bool> HasUserConsent_UMP{"BVPrefs_HasUserConsent_UMP", false};
    // Unlike the other flags here, this one reads as true until something is stored.
    static inline const Preferences<bool> PersonalizedAds{"BVPrefs_PersonalizedAds", true};
};

template <class T>
T MonetizationPreferences::Preferences<T>::Get() const {
    using namespace prefs_detail;
    // Presence is checked first so that a stored 0 or false wins over the default: after
    // PersonalizedAds.Set(false) the key exists with 0, and Get gives false although the default
    // is true.
    if (!Has(Key)) return DefaultValue;
    if constexpr (std::is_same_v<T, bool>) return GetInt(Key) > 0;
    else if constexpr (std::is_same_v<T, int>) return GetInt(Key);
    else if constexpr (std::is_same_v<T, float>) return GetFloat(Key);
    else if constexpr (std::is_same_v<T, std::string>) return GetString(Key);
    else if constexpr (std::is_same_v<T, int64_t>) return ParseInt64(GetString(Key));
    else return T{};
}

template <class T>
void MonetizationPreferences::Preferences<T>::Set(const T& value) const {
    using namespace prefs_detail;
    // The branches must mirror those of Get, since a type written one way and read another would
    // not come back. The int64_t case uses text because SetInt takes a plain int.
    if constexpr (std::is_same_v<T, bool>) SetInt(Key, value ? 1 : 0);
    else if constexpr (std::is_same_v<T, int>) SetInt(Key, value);
    else if constexpr (std::is_same_v<T, float>) SetFloat(Key, value);
    else if constexpr (std::is_same_v<T, std::string>) SetString(Key, value);
    else if constexpr (std::is_same_v<T, int64_t>) SetString(Key, std::to_string(value));
    else (void)value;
}

}  // namespace game::monetization
