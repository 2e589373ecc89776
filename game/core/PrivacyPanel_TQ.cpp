/*
 * Shows or hides the privacy panel according to the stored PrivacyPolicy value and raises
 * OnAcceptPolicy once the policy counts as accepted.
 */
#include "game/core/PrivacyPanel_TQ.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/core/StoredKeys.h"
#include "game/monetization/startup/MonetizationInitializeOnLoad.h"

namespace game {

void PrivacyPanel_TQ::ShowPanel(bool on) {
    if (PPPanel) PPPanel->SetActive(on);
}

void PrivacyPanel_TQ::ShowPolicy() {
    // Any stored value but 1 brings the panel up. With 1 the event fires again on each call, so
    // its listeners must bear being run more than once.
    if (engine::Prefs::GetInt(keys::PrivacyPolicy) == 1) {
        OnAcceptPolicy.Invoke();
        ShowPanel(false);
    } else {
        ShowPanel(true);
    }
}

void PrivacyPanel_TQ::AcceptOurPrivacyPolicy() {
    OnAcceptPolicy.Invoke();
    engine::Prefs::SetInt(keys::PrivacyPolicy, 1);
    ShowPanel(false);
}

void PrivacyPanel_TQ::VisitWebsite() { monetization::MonetizationInitializeOnLoad::VisitPrivacyPolicy(); }

const engine::MethodTable& PrivacyPanel_TQ::Methods() const {
    static const engine::MethodTableOf<PrivacyPanel_TQ> table{
        {"ShowPolicy", &PrivacyPanel_TQ::ShowPolicy},
        {"AcceptOurPrivacyPolicy", &PrivacyPanel_TQ::AcceptOurPrivacyPolicy},
        {"VisitWebsite", &PrivacyPanel_TQ::VisitWebsite},
    };
    return table;
}

}  // namespace game
