/*
 * Defines plain data structs for the service settings, each with a JsonFields function that pairs
 * JSON key names with member pointers. A loader can walk that tuple to fill a struct without
 * knowing its type, and nested structs and lists of structs describe themselves in the same way. A
 * new setting therefore needs both a member and an entry in the tuple. Member initializers give
 * the values of a default-constructed struct.
 */
#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "game/monetization/ads/AdFormat.h"
#include "platform/json/Json.h"

namespace game::monetization {

// The services' configuration assets, read by field name from "Configurations/..." (see
// MonetizationConfigurationsPath). Keys and tokens in them are never logged.

struct SDKConfiguration {
    bool AutoInitialize = true;
    static constexpr auto JsonFields() { return std::tuple{platform::Field("AutoInitialize", &SDKConfiguration::AutoInitialize)}; }
};

struct AdjustConfiguration {
    // The numbers matter: AdjustAnalyticsNetwork casts both enums to the platform's enums through
    // int, so they must not be renumbered alone.
    enum class AdjustEnvironment { Sandbox = 0, Production = 1 };
    enum class AdjustLogLevel { Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6, Suppress = 7 };
    std::string AppToken;
    // A default-constructed configuration points to Sandbox; Production has to be set explicitly.
    AdjustEnvironment Environment = AdjustEnvironment::Sandbox;
    AdjustLogLevel LogLevel = AdjustLogLevel::Info;
    static constexpr auto JsonFields() {
        using C = AdjustConfiguration;
        // The key text is independent of the C++ name, so renaming a member leaves stored assets
        // readable only if the string here stays as it is.
        return std::tuple{platform::Field("AppToken", &C::AppToken), platform::Field("Environment", &C::Environment),
                          platform::Field("LogLevel", &C::LogLevel)};
    }
};

struct AdUnitsConfiguration {
    struct BannerInfo {
        BannerSize bannerSize = BannerSize::Adaptive;
        // The type is qualified because the member has the same name, which would otherwise hide
        // the enum inside this struct.
        monetization::BannerPosition BannerPosition = monetization::BannerPosition::Top;
        MRecPosition MrecPosition = MRecPosition::Top;
        static constexpr auto JsonFields() {
            // This key starts with a lower-case letter, like its member, while the others start
            // with a capital; stored assets have to match that spelling.
            return std::tuple{platform::Field("bannerSize", &BannerInfo::bannerSize),
                              platform::Field("BannerPosition", &BannerInfo::BannerPosition),
                              platform::Field("MrecPosition", &BannerInfo::MrecPosition)};
        }
    };
    // Ties one ad format to one unit id. Nothing here prevents two entries for the same format;
    // the lookup then uses the earlier one.
    struct AdUnitIdInfo {
        // Declared explicitly because the constructor below suppresses the implicit one, and
        // TryGetAdUnitInfo needs an empty entry to return on a miss.
        AdUnitIdInfo() = default;
        AdUnitIdInfo(AdFormat adType, std::string adUnit) : AdType(adType), AdUnitId(std::move(adUnit)) {}
        AdFormat AdType = AdFormat::Interstitial;
        std::string AdUnitId;
        static constexpr auto JsonFields() {
            return std::tuple{platform::Field("AdType", &AdUnitIdInfo::AdType), platform::Field("AdUnitId", &AdUnitIdInfo::AdUnitId)};
        }
    };
    // One mediation platform's key with its ad units. The order of the units matters, since the
    // lookup takes the first match.
    struct AdNetworkInfo {
        AdNetworkInfo() = default;
        AdNetworkInfo(std::string appKey, std::vector<AdUnitIdInfo> adUnitsInfo)
            : AppKey(std::move(appKey)), AdUnitsInfo(std::move(adUnitsInfo)) {}
        std::string AppKey;
        std::vector<AdUnitIdInfo> AdUnitsInfo;
        // The first entry of that format; an empty entry and false when there is none.
        bool TryGetAdUnitInfo(AdFormat type, AdUnitIdInfo& out) const;
        static constexpr auto JsonFields() {
            return std::tuple{platform::Field("AppKey", &AdNetworkInfo::AppKey),
                              platform::Field("AdUnitsInfo", &AdNetworkInfo::AdUnitsInfo)};
        }
    };

    bool ShowAppopenOnLoad = true;
    bool TestAds = false;
    BannerInfo BannerSettings;
    // Both platforms have the same shape and sit side by side, so one asset can carry keys and
    // units for each.
    AdNetworkInfo Applovin;
    AdNetworkInfo Admob;
    static constexpr auto JsonFields() {
        using C = AdUnitsConfiguration;
        return std::tuple{platform::Field("ShowAppopenOnLoad", &C::ShowAppopenOnLoad), platform::Field("TestAds", &C::TestAds),
                          platform::Field("BannerSettings", &C::BannerSettings), platform::Field("Applovin", &C::Applovin),
                          platform::Field("Admob", &C::Admob)};
    }
};

struct ConsentConfiguration {
    enum class DebugGeography { Disabled = 0, GDPR = 1, Other = 2 };
    int UMPLoadingTimeout = 10;
    DebugGeography Geography = DebugGeography::Disabled;
    // These entries belong to a default-constructed configuration; the same list can be given
    // under the "DeviceIds" key.
    std::vector<std::string> DeviceIds{"SIMULATOR", "5A3F0C9E2B7D41E8A6C3F9B02D8E7A14", "C81D6E3A9F2B4075B1E8D3C6A9F04B27"};
    static constexpr auto JsonFields() {
        using C = ConsentConfiguration;
        return std::tuple{platform::Field("UMPLoadingTimeout", &C::UMPLoadingTimeout),
                          platform::Field("Geography", &C::Geography), platform::Field("DeviceIds", &C::DeviceIds)};
    }
};

struct InternetPanelConfiguration {
    // The default, ViaCode, is value 0, so a value-initialized enum and a default-constructed
    // configuration agree.
    enum class PanelVisibility { ViaCode = 0, UpdateLoop = 1 };
    PanelVisibility Visibility = PanelVisibility::ViaCode;
    bool PauseTimeScale = true;
    bool MuteAudioListener = true;
    // Empty by default, so the path has to come from the asset, unlike the switches above, which
    // start with usable values.
    std::string PanelPath;
    static constexpr auto JsonFields() {
        using C = InternetPanelConfiguration;
        return std::tuple{platform::Field("Visibility", &C::Visibility), platform::Field("PauseTimeScale", &C::PauseTimeScale),
                          platform::Field("MuteAudioListener", &C::MuteAudioListener), platform::Field("PanelPath", &C::PanelPath)};
    }
};

struct PrivacyConfiguration {
    std::string PrivacyPolicyLink;
    std::string PanelPath;
    static constexpr auto JsonFields() {
        return std::tuple{platform::Field("PrivacyPolicyLink", &PrivacyConfiguration::PrivacyPolicyLink),
                          platform::Field("PanelPath", &PrivacyConfiguration::PanelPath)};
    }
};

// AppMetricaAnalyticsNetwork copies these values into the SDK config once, in its constructor, so
// changing a loaded copy later has no effect on the running SDK.
struct AppMetricaConfiguration {
    std::string ApiKey;
    bool Logs = false;
    bool CrashReporting = true;
    bool NativeCrashReporting = true;
    bool SessionsAutoTracking = true;
    // Handed to the SDK config unconverted, so it must be given in the unit the SDK expects.
    int SessionTimeout = 10;
    static constexpr auto JsonFields() {
        using C = AppMetricaConfiguration;
        return std::tuple{platform::Field("ApiKey", &C::ApiKey), platform::Field("Logs", &C::Logs),
                          platform::Field("CrashReporting", &C::CrashReporting),
                          platform::Field("NativeCrashReporting", &C::NativeCrashReporting),
                          platform::Field("SessionsAutoTracking", &C::SessionsAutoTracking),
                          platform::Field("SessionTimeout", &C::SessionTimeout)};
    }
};

}  // namespace game::monetization
