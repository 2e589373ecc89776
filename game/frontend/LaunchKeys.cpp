/*
 * Seeds the preference keys read after launch and sorts a memory size into a report label.
 */
#include "game/frontend/LaunchKeys.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/core/StoredKeys.h"

namespace game {

void WriteLaunchKeys() {
    using engine::Prefs;
    // The key's own presence is the memory: the first launch finds none and stores 0, and later
    // launches find it and store 1.
    Prefs::SetInt("Show_AppOpen", Prefs::HasKey("Show_AppOpen") ? 1 : 0);
    EnsureIntKey("isDailyRewardAvelable");
    EnsureIntKey("isFirstTimeInGame");
    EnsureIntKey("isNamePanelActive");
    EnsureIntKey("check");
    if (Prefs::GetInt("check") == 1) Prefs::SetInt("isFirstTimeInGame", 1);
    EnsureIntKey("EventCheck");
}

std::optional<std::string> RamBucket(int m) {
    // For example, 2500 gives " 2 - 3".
    if (m < 1000) return "< 1";
    if (m > 1000 && m < 2000) return " 1 - 2";
    if (m > 2000 && m < 3000) return " 2 - 3";
    if (m > 3000 && m < 4000) return " 3 - 4";
    if (m > 4000) return "> 4";
    return std::nullopt;
}

}  // namespace game
