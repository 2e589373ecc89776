#pragma once
#include <string_view>

namespace game::monetization {

// Whether the IAB purpose text allows personalised ads: at least 10 characters, and "1" for
// purposes 1, 2, 3, 4, 7, 9 and 10.
bool IsPersonalizedPurposes(std::string_view purposeConsents);
// The seven characters compared with the wanted text, by length and then one by one.
bool CompareStringWithChars(std::string_view wanted, std::string_view chars);

// Reads "IABTCF_PurposeConsents" and "IABTCF_gdprApplies" from the device's default
// preferences (a value of the wrong type reads as missing), logs them and stores the
// European-area and personalised answers. Main thread.
void UpdateAdServingMode();

}  // namespace game::monetization
