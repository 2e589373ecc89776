/*
 * Turns the consent values found in the device preferences into two stored yes/no answers, which
 * the consent manager later reads to build its ConsentInfo.
 */
#include "game/monetization/consent/ConsentReadBack.h"

#include <string>

#include "game/monetization/MonetizationPreferences.h"
#include "game/monetization/runtime/Message.h"
#include "platform/Device.h"

namespace game::monetization {

bool CompareStringWithChars(std::string_view wanted, std::string_view chars) {
    if (wanted.size() != chars.size()) return false;
    for (size_t i = 0; i < wanted.size(); ++i)
        if (wanted[i] != chars[i]) return false;
    return true;
}

// Purposes 5, 6 and 8 are not looked at: "1111001011" picks out "1111111" and passes, while
// "1111111110" fails on purpose 10.
bool IsPersonalizedPurposes(std::string_view purposes) {
    // The length check keeps the highest index read below, 9, inside the text.
    if (purposes.empty() || purposes.size() < 10) return false;
    static constexpr size_t kPurposes[] = {1, 2, 3, 4, 7, 9, 10};  // counted from 1
    std::string chars;
    for (size_t p : kPurposes) chars += purposes[p - 1];
    return CompareStringWithChars("1111111", chars);
}

void UpdateAdServingMode() {
    const auto& prefs = platform::Device::Current().defaultAppPreferences;
    const std::string purposes = prefs.GetString("IABTCF_PurposeConsents", "");
    const int gdprApplies = prefs.GetInt("IABTCF_gdprApplies", 0);
    Message::Log(Tag::UMP, "PurposeConsents = {0}, gdprApplies = {1}", purposes, gdprApplies);
    // Exactly 1 counts as European; a missing value reads as 0 and stores false.
    MonetizationPreferences::ConsentEuropeanArea.Set(gdprApplies == 1);
    MonetizationPreferences::PersonalizedAds.Set(IsPersonalizedPurposes(purposes));
}

}  // namespace game::monetization
