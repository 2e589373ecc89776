#pragma once
#include "game/monetization/consent/ConsentInfo.h"

namespace game::monetization {

// Starts the services in their fixed order. The app calls Activate before the first scene
// loads and OnGameInitialized once it has loaded; the rest follows by itself:
// launch count and analytics networks; host object, remote defaults, dependency check and
// remote fetch; privacy policy; then consent, analytics and ads.
class MonetizationInitializeOnLoad {
public:
    static constexpr const char* Version = "5.4.0";
    // False until the first accepted start of the launch has started analytics and ads.
    static inline bool SDKsFlag = false;

    static void Activate();
    static void OnGameInitialized();
    // Once per launch (by OnGameInitialized, or by the game when auto-start is off); a
    // second call warns and does nothing.
    static void Initialize();
    static void InitializeRemoteConfig();
    static void LoadPrivacyPolicyPanel();
    // Runs once the privacy policy is accepted: 1 s later, and once the internet is
    // reachable, the consent flow starts.
    static void OnAccepted();
    // Each consent result: the first starts analytics and then ads; a shown form's result
    // also pushes the new consent to every applier.
    static void OnComplete(const UMPResult& result);
    // A new launch in the same process (tests, the driver).
    static void ResetLaunch();
    static void VisitPrivacyPolicy();

private:
    static inline bool initialized_ = false;
};

}  // namespace game::monetization
