#pragma once
#include <string>

namespace game::monetization {

// The outcome of one consent flow, as the consent service reports it.
enum class UMPStatus { HasConsent = 0, Timeout = 1, UpdateError = 2, CanRequestAds = 3, LoadError = 4, ShowError = 5, ShowSuccess = 6 };

// "HasConsent", "Timeout", ...
const char* UMPStatusName(UMPStatus status);

// Only these count as consent received: time-outs and errors leave the next launch to ask again.
constexpr bool CountsAsConsentReceived(UMPStatus status) {
    return status == UMPStatus::HasConsent || status == UMPStatus::CanRequestAds || status == UMPStatus::ShowSuccess;
}

struct UMPResult {
    UMPResult(UMPStatus status, std::string message) : Status(status), Message(std::move(message)) {}
    const UMPStatus Status;
    const std::string Message;  // "OK", or the consent service's error message
};

// The stored consent handed to the outside services.
struct ConsentInfo {
    bool IsEuropeArea = false;
    bool IsPersonalized = false;
    bool operator==(const ConsentInfo&) const = default;
};

}  // namespace game::monetization
