#pragma once
#include <memory>
#include <vector>

namespace game::monetization {

// Passes the stored consent on to one outside service.
class IConsentService {
public:
    virtual ~IConsentService() = default;
    virtual void UpdateConsent() = 0;
};

class FirebaseConsentSettings final : public IConsentService {
public:
    void UpdateConsent() override {}  // the consent values come with the consent flow
};

class AdjustConsentSettings final : public IConsentService {
public:
    void UpdateConsent() override {}  // the consent values come with the consent flow
};

// The registry of consent appliers. Main thread.
class ConsentManager {
public:
    // Registers the applier and passes it the current consent at once.
    static void AddAndUpdateConsentService(std::shared_ptr<IConsentService> service);
    static void UpdateAllServices();
    static size_t serviceCount() { return services().size(); }
    static void Dispose();

private:
    static std::vector<std::shared_ptr<IConsentService>>& services();
};

}  // namespace game::monetization
