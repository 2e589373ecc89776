#pragma once

namespace game::monetization {

// Starts the services in their fixed order. The app calls Activate before the first scene
// loads and OnGameInitialized once it has loaded; the rest follows by itself:
// launch count and analytics networks; host object, remote defaults, dependency check and
// remote fetch; privacy policy; then analytics and ads.
class MonetizationInitializeOnLoad {
public:
    static constexpr const char* Version = "5.4.0";
    // False until the first accepted start of the launch has started analytics and ads.
    static inline bool SDKsFlag = false;

    static void Activate();
    static void OnGameInitialized();
    // Exactly once per launch (by OnGameInitialized, or by the game when auto-start is off).
    static void Initialize();
    static void InitializeRemoteConfig();
    static void LoadPrivacyPolicyPanel();
    // Runs once the privacy policy is accepted: 1 s later, and once the internet is
    // reachable, analytics and then ads start.
    static void OnAccepted();
    static void VisitPrivacyPolicy();
};

}  // namespace game::monetization
