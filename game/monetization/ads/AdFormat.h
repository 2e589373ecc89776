/*
 * Defines the formats, screen positions and sizes that ad units and their configuration share,
 * plus the network names used in revenue records.
 */
#pragma once

namespace game::monetization {

// AdNetworkController checks configured values against the range 0 to CollapsibleBanner, so a
// format added after it needs that check moved too.
enum class AdFormat { Interstitial = 0, Rewarded = 1, AppOpen = 2, Banner = 3, MRec = 4, CollapsibleBanner = 5 };
const char* AdFormatName(AdFormat f);

enum class BannerPosition { Top = 0, TopLeft = 1, TopRight = 2, Bottom = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };
// Values 0 to 6 match BannerPosition; 7 and 8 have no counterpart there.
enum class MRecPosition {
    Top = 0,
    TopLeft = 1,
    TopRight = 2,
    Bottom = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
    CenterLeft = 7,
    CenterRight = 8,
};
enum class BannerSize { Adaptive = 0, Simple_320x50 = 1 };

// Names of the network in a revenue record.
struct AdPlatforms {
    static constexpr const char* APPLOVIN = "AppLovin";
    static constexpr const char* ADMOB = "Admob";
};

}  // namespace game::monetization
