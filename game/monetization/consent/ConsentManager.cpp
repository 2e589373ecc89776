#include "game/monetization/consent/ConsentManager.h"

namespace game::monetization {

std::vector<std::shared_ptr<IConsentService>>& ConsentManager::services() {
    static std::vector<std::shared_ptr<IConsentService>> list;
    return list;
}

void ConsentManager::AddAndUpdateConsentService(std::shared_ptr<IConsentService> service) {
    if (!service) return;
    services().push_back(service);
    service->UpdateConsent();
}

void ConsentManager::UpdateAllServices() {
    for (auto& s : services()) s->UpdateConsent();
}

void ConsentManager::Dispose() { services().clear(); }

}  // namespace game::monetization
