/*
 * Decides from stored values whether the rating popup opens, and records the rating. Start does
 * the counting, while RateUs is reached by name through the method table; once it has stored
 * "AppRate" as 1, later starts return before they count.
 */
#include "game/frontend/RatePopup.h"

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/frontend/Links.h"
#include "platform/Device.h"
#include "platform/OpenUrl.h"

namespace game {

void PopupHandler_TQ::Start() {
    showingRatePopup = false;
    if (engine::Prefs::GetInt("AppRate") == 1) return;
    ratePopupCount = engine::Prefs::GetInt("ratePopupCount", 1);
    // Counting starts at 1, so starts that read 1 and 2 pass quietly and the one that reads 3
    // opens the popup.
    if (ratePopupCount % 3 == 0) {
        if (rateUsPopUp) rateUsPopUp->SetActive(true);
        showingRatePopup = true;
    }
    // Stored after a popup too: 3 becomes 4, and the next popup waits for 6.
    engine::Prefs::SetInt("ratePopupCount", ratePopupCount + 1);
}

void PopupHandler_TQ::RateUs() {
    auto& device = platform::Device::Current();
    using platform::RuntimePlatform;
    bool byId = device.platform == RuntimePlatform::Android || device.platform == RuntimePlatform::WindowsEditor ||
                device.platform == RuntimePlatform::OSXEditor;
    std::string address = byId ? std::string(links::StoreDetailsPrefix) + device.applicationIdentifier
                               : std::string(links::StorePage);
    // A refused address leaves the rating unrecorded.
    if (platform::OpenURL(address)) engine::Prefs::SetInt("AppRate", 1);
}

const engine::MethodTable& PopupHandler_TQ::Methods() const {
    static const engine::MethodTableOf<PopupHandler_TQ> table{{"RateUs", &PopupHandler_TQ::RateUs}};
    return table;
}

}  // namespace game
