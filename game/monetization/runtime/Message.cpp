/*
 * Maps each log tag to its printed name and holds the single logger behind the Message calls.
 */
#include "game/monetization/runtime/Message.h"

#include "game/monetization/runtime/MonetizationLogger.h"

namespace game::monetization {

const char* TagName(Tag tag) {
    switch (tag) {
        case Tag::SDK: return "SDK";
        case Tag::Admob: return "Admob";
        case Tag::Applovin: return "Applovin";
        case Tag::UMP: return "UMP";
        case Tag::Firebase: return "Firebase";
        case Tag::Adjust: return "Adjust";
        case Tag::Appmetrica: return "Appmetrica";
        case Tag::GameAnalytics: return "GameAnalytics";
        case Tag::CustomEvent: return "CustomEvent";
        case Tag::InAppReview: return "InAppReview";
        case Tag::Dispatcher: return "Dispatcher";
        case Tag::AppCycle: return "AppCycle";
        case Tag::ATT: return "ATT";
    }
    // Reached by a value outside the enum, such as 9. The switch has no default label, so a
    // compiler can warn when a new Tag member lacks a case.
    return "SDK";
}

// Built on the first call; the language makes that initialisation happen once even when two
// threads log first together.
ILoggerService& Message::sink() {
    static MonetizationLogger logger;  // stateless, so safe to share between threads
    return logger;
}

}  // namespace game::monetization
