/*
 * Maps each consent outcome to a fixed text.
 */
#include "game/monetization/consent/ConsentInfo.h"

namespace game::monetization {

const char* UMPStatusName(UMPStatus status) {
    switch (status) {
        case UMPStatus::HasConsent: return "HasConsent";
        case UMPStatus::Timeout: return "Timeout";
        case UMPStatus::UpdateError: return "UpdateError";
        case UMPStatus::CanRequestAds: return "CanRequestAds";
        case UMPStatus::LoadError: return "LoadError";
        case UMPStatus::ShowError: return "ShowError";
        case UMPStatus::ShowSuccess: return "ShowSuccess";
    }
    // Reached only by a value outside the enumerators, such as static_cast<UMPStatus>(7), so the
    // caller gets a printable name in that case too.
    return "Unknown";
}

}  // namespace game::monetization
