/*
 * Ties a scene button to the consent service's privacy options. Start sets the visibility of the
 * button's parent, and OpenSettings requests the form and ignores further presses while isLoading
 * is set.
 */
#include "game/monetization/consent/ConsentPreferencesButton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "game/monetization/consent/ConsentManager.h"
#include "game/monetization/consent/IUserMessagingPlatformService.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/MobileToast.h"

namespace game::monetization {

void ConsentPreferencesButton::Start() {
    auto* parent = buttonParent.Get();
    if (!parent) {
        engine::Log::Error("ConsentPreferencesButton on '{}': no button parent set", gameObject()->name);
        return;
    }
    // The requirement is read here, when Start runs, so the visibility reflects what the service
    // knew at that moment.
    parent->SetActive(ConsentManager::UMP().PrivacyOptionsRequired());
}

void ConsentPreferencesButton::OpenSettings() {
    if (isLoading) return;
    // Set before the request, so an answer delivered inside the call would still clear it
    // afterwards.
    isLoading = true;
    MobileToast::Show("Loading Consent!");
    engine::Ref<ConsentPreferencesButton> self(this);
    // The answer may come after the button is gone: then nothing of it is touched.
    ConsentManager::UMP().ShowPrivacyOptionsForm([self](const std::optional<std::string>& error) {
        auto* button = self.Get();
        if (!button) return;
        button->isLoading = false;
        if (error) Message::LogError(Tag::UMP, "Failed to show privacy options with error : " + *error);
    });
}

const engine::MethodTable& ConsentPreferencesButton::Methods() const {
    // The text name is separate from the C++ identifier: renaming the method leaves the string as
    // it is.
    static const engine::MethodTableOf<ConsentPreferencesButton> table{
        {"OpenSettings", &ConsentPreferencesButton::OpenSettings}};
    return table;
}

}  // namespace game::monetization
