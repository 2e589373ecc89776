/*
 * Reads and sets the stored switch for verbose logs.
 */
#include "game/monetization/runtime/MonetizationConstants.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/monetization/runtime/MobileToast.h"

namespace game::monetization {

bool MonetizationConstants::UseLogs() {
    if constexpr (isEditor) return true;
    // A missing key reads as 0, so logs stay off until EnableLogs has stored 1.
    return engine::Prefs::GetInt("UseLogs", 0) == 1;
}

void MonetizationConstants::EnableLogs() {
    MobileToast::Show("Logs Enabled", false);
    engine::Prefs::SetInt("UseLogs", 1);
    engine::Prefs::Save();
}

}  // namespace game::monetization
