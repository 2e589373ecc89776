#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "platform/json/Json.h"

namespace game::monetization {

// The live advertising settings, rebuilt from the remote JSON value "AdsSettings"; also the
// configuration asset "Configurations/DefaultRemoteSettings" that gives the in-app default.
class RemoteConfiguration {
public:
    bool ShowInternetPopup = true;
    bool UseAdmobCollapsible = true;
    bool DelayInterstitialOnRewardedAd = true;
    bool DisableMaxOn2GBDevices = true;
    int NextInterstitialDelay = 10;
    int AdTimer = 30;
    bool ShowStartAd = true;
    bool ShowAppOpen = true;

    static constexpr auto JsonFields() {
        using R = RemoteConfiguration;
        return std::tuple{platform::Field("ShowInternetPopup", &R::ShowInternetPopup),
                          platform::Field("UseAdmobCollapsible", &R::UseAdmobCollapsible),
                          platform::Field("DelayInterstitialOnRewardedAd", &R::DelayInterstitialOnRewardedAd),
                          platform::Field("DisableMaxOn2GBDevices", &R::DisableMaxOn2GBDevices),
                          platform::Field("NextInterstitialDelay", &R::NextInterstitialDelay),
                          platform::Field("AdTimer", &R::AdTimer),
                          platform::Field("ShowStartAd", &R::ShowStartAd),
                          platform::Field("ShowAppOpen", &R::ShowAppOpen)};
    }

    // Remote text is parsed apart first: members present with the right type overwrite,
    // absent or wrongly typed members keep their values, text that does not parse (or is
    // not an object) changes nothing. False when nothing could be applied.
    bool Apply(std::string_view json);
    // All eight members in declaration order.
    std::string ToJson() const;
};

}  // namespace game::monetization
