/*
 * Translates the game's banner and MREC positions into MAX's, and turns positions and sizes into
 * readable text. The position lookups have a fallback for values outside the enums: the bottom
 * centre for a position, Unknown for its name. MaxSdk is how the units reach the MAX service.
 */
#include "game/monetization/ads/applovin/ApplovinUnits.h"
#include "platform/services/OutsideServices.h"

namespace game::monetization {

using platform::services::MaxAdViewPosition;

platform::services::MaxApi& MaxSdk() { return platform::services::OutsideServices::Max(); }

MaxAdViewPosition MaxBannerPosition(BannerPosition p) {
    // No default label, so a compiler with switch warnings can point out a position added to the
    // enum but not here.
    switch (p) {
        case BannerPosition::Top: return MaxAdViewPosition::TopCenter;
        case BannerPosition::TopLeft: return MaxAdViewPosition::TopLeft;
        case BannerPosition::TopRight: return MaxAdViewPosition::TopRight;
        case BannerPosition::Bottom: return MaxAdViewPosition::BottomCenter;
        case BannerPosition::BottomLeft: return MaxAdViewPosition::BottomLeft;
        case BannerPosition::BottomRight: return MaxAdViewPosition::BottomRight;
        case BannerPosition::Center: return MaxAdViewPosition::Centered;
    }
    return MaxAdViewPosition::BottomCenter;
}

// Unlike the banner, the MREC can sit at the middle of the left or right edge, and MAX has a
// position for both.
MaxAdViewPosition MaxMRecPosition(MRecPosition p) {
    switch (p) {
        case MRecPosition::Top: return MaxAdViewPosition::TopCenter;
        case MRecPosition::TopLeft: return MaxAdViewPosition::TopLeft;
        case MRecPosition::TopRight: return MaxAdViewPosition::TopRight;
        case MRecPosition::Bottom: return MaxAdViewPosition::BottomCenter;
        case MRecPosition::BottomLeft: return MaxAdViewPosition::BottomLeft;
        case MRecPosition::BottomRight: return MaxAdViewPosition::BottomRight;
        case MRecPosition::Center: return MaxAdViewPosition::Centered;
        case MRecPosition::CenterLeft: return MaxAdViewPosition::CenterLeft;
        case MRecPosition::CenterRight: return MaxAdViewPosition::CenterRight;
    }
    return MaxAdViewPosition::BottomCenter;
}

const char* BannerPositionName(BannerPosition p) {
    // Indexed by the enum's number, so the order must follow the enum: 6 gives Center, while 7 and
    // negative numbers give Unknown.
    static const char* names[] = {"Top", "TopLeft", "TopRight", "Bottom", "BottomLeft", "BottomRight", "Center"};
    const int i = int(p);
    return i >= 0 && i < 7 ? names[i] : "Unknown";
}

const char* MRecPositionName(MRecPosition p) {
    static const char* names[] = {"Top", "TopLeft", "TopRight", "Bottom", "BottomLeft", "BottomRight", "Center", "CenterLeft", "CenterRight"};
    const int i = int(p);
    return i >= 0 && i < 9 ? names[i] : "Unknown";
}

// Any size but the simple one reads as Adaptive, matching the choice ApplovinBanner makes.
const char* BannerSizeName(BannerSize s) { return s == BannerSize::Simple_320x50 ? "Simple_320x50" : "Adaptive"; }

}  // namespace game::monetization
