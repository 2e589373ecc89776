/*
 * Turns game situations into analytics events and passes them to
 * MonetizationServices::Analytics::SendEvent. Three shapes go out: a nested one, where names and
 * fixed texts form an outer key, an inner key and a value; a key-only one built from the caller's
 * text; and a plain pair of task and place. The static reporters need no object, while the others
 * are called on an instance, which ReportMultiPlayer takes from the shared `instance`. The SDK
 * level is read separately, through the Java bridge.
 */
#include "game/core/GameAppmatricadata.h"

#include <charconv>

#include "engine/Log.h"
#include "game/monetization/MonetizationServices.h"
#include "platform/JavaBridge.h"

namespace game {

namespace {
using R = GameAppmatricadata;

// Builds a two-level parameter tree. ReportMultiPlayer(LevelQuit), for example, arrives here as
// outer "MainSelection", innerKey "MultiPlayermode" and innerValue "LevelQuit", sent under the
// event "Velcrest". The views are copied into strings, so they need to live only until this
// returns.
void SendNested(const char* event, std::string_view outer, std::string_view innerKey, std::string_view innerValue) {
    monetization::AnalyticsParameters inner{{std::string(innerKey), std::string(innerValue)}};
    MonetizationServices::Analytics::SendEvent(event, {{std::string(outer), inner}});
}

// The one-parameter events: the caller's text is the key, the empty text its value.
void SendKeyOnly(const char* event, const std::string& key) {
    MonetizationServices::Analytics::SendEvent(event, {{key, ""}});
}
}  // namespace

std::string_view NameOf(R::Scenes v) {
    switch (v) {
        case R::Scenes::SplashLoading: return "SplashLoading";
        case R::Scenes::MainSelection: return "MainSelection";
    }
    // Reached only by a value outside the enumeration, such as a 0 cast to Scenes, whose members
    // start at 1. The switch has no default, which lets a compiler warn when a new member has no
    // case.
    return "Unknown";
}

std::string_view NameOf(R::selection v) {
    switch (v) {
        case R::selection::FreeMode: return "FreeMode";
        case R::selection::MultiPlayermode: return "MultiPlayermode";
        case R::selection::InvitationEvent: return "InvitationEvent";
        case R::selection::BouquetDecorationEvent: return "BouquetDecorationEvent";
        case R::selection::CakeDecorationEvent: return "CakeDecorationEvent";
    }
    return "Unknown";
}

std::string_view NameOf(R::levelState v) {
    switch (v) {
        case R::levelState::LevelStart: return "LevelStart";
        case R::levelState::LevelComplete: return "LevelComplete";
        case R::levelState::LevelQuit: return "LevelQuit";
        case R::levelState::LevelFailed: return "LevelFailed";
    }
    return "Unknown";
}

// These texts are sent as parameter values, so their spelling is part of the reported data:
// altering "vistWebsite" would make later reports differ from earlier ones.
std::string_view NameOf(R::privacystate v) {
    switch (v) {
        case R::privacystate::Accept: return "Accept";
        case R::privacystate::vistWebsite: return "vistWebsite";
        case R::privacystate::adsPersonalize: return "adsPersonalize";
        case R::privacystate::NonpersonalizeAds: return "NonpersonalizeAds";
    }
    return "Unknown";
}

void GameAppmatricadata::ReportGameEvent(Scenes Scene, selection Selection, levelState LevelState) {
    SendNested("Velcrest", NameOf(Scene), NameOf(Selection), NameOf(LevelState));
}

void GameAppmatricadata::RamEvent(const std::string& Ram) {
    engine::Log::Debug("keyValuePairs1");
    SendKeyOnly("Ram", Ram);
}

// The inner key is a fixed text here, since a privacy report has no selection to name; only the
// scene and the privacy state vary.
void GameAppmatricadata::ReportPrivacyEvent(Scenes Scene, privacystate PrivacyState) {
    SendNested("Velcrest", NameOf(Scene), "PrivacyPolicyPanle", NameOf(PrivacyState));
}

void GameAppmatricadata::AvailableRamEvent(const std::string& Ram) {
    engine::Log::Debug("keyValuePairs1");
    SendKeyOnly("AvailableRam", Ram);
}

// The task becomes the key and the place its value, the reverse of the argument order. ANREvent
// shares the event name "ANR" but uses the place as the key.
void GameAppmatricadata::TaskBaseANREvent(const std::string& ANRPlace, const std::string& Task) {
    MonetizationServices::Analytics::SendEvent("ANR", {{Task, ANRPlace}});
}

void GameAppmatricadata::ANREvent(const std::string& ANRPlace) { SendKeyOnly("ANR", ANRPlace); }
void GameAppmatricadata::CrossPromotion(const std::string& CrossPromotionAction) {
    SendKeyOnly("CrossPromotion", CrossPromotionAction);
}
void GameAppmatricadata::InternetEvent(const std::string& Status) { SendKeyOnly("InternetStatus", Status); }
void GameAppmatricadata::AdNetworks(const std::string& AdNetworkName) { SendKeyOnly("AD-NetWorks", AdNetworkName); }
void GameAppmatricadata::SendScanario(const std::string& Scanario) { SendKeyOnly("ABTest", Scanario); }

int GameAppmatricadata::GetSDKInt() {
    std::string text = platform::JavaBridge::CallStatic("android.os.Build$VERSION", "SDK_INT");
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one int. "34" gives 34; an empty text, "34x" or a number too large
    // for int is logged and gives 0, so callers must treat 0 as "level not known".
    if (ec != std::errc{} || end != text.data() + text.size()) {
        engine::Log::Error("SDK_INT read through the bridge is not a number: '{}'", text);
        return 0;
    }
    return value;
}

// ReportGameEvent is not static, so a reporter must have run Awake before this is called.
void ReportMultiPlayer(GameAppmatricadata::levelState state) {
    GameAppmatricadata* reporter = GameAppmatricadata::instance.Get();
    if (!reporter) {
        engine::Log::Error("No analytics reporter in the scene: the {} report is lost", NameOf(state));
        return;
    }
    reporter->ReportGameEvent(GameAppmatricadata::Scenes::MainSelection, GameAppmatricadata::selection::MultiPlayermode,
                              state);
}

}  // namespace game
