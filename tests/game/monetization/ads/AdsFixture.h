#pragma once
// The ads manager over both simulated networks: a launch with the services' host ticking,
// analytics started, consent stored, and the networks' answers set before they start.
#include <string>
#include <vector>

#include "../MonetizationFixture.h"
#include "game/monetization/MonetizationPreferences.h"
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/remote/RemoteConfigManager.h"
#include "game/monetization/runtime/MonetizationHost.h"
#include "platform/services/ads/AdAnswers.h"
#include "support/AdNetworksUp.h"

namespace monetization_test {

using game::monetization::AdsManager;
using svc::AdKind;

class AdsFixture : public MonetizationFixture {
protected:
    AdsFixture() {
        engine.CreateObject("MonetizationObject")->AddComponent<game::monetization::MonetizationHost>();
        engine.Step();  // the host starts: it survives scene loads from here on
        // Remote lookups answer from the in-app defaults (no dependency check), so a test's
        // RemoteAds holds; a revenue test starts Firebase itself.
        game::monetization::AnalyticsManager::Create();
        game::monetization::AnalyticsManager::Initialize();
        game::monetization::MonetizationPreferences::HasUserConsent_UMP.Set(true);
        game::monetization::MonetizationPreferences::SessionCount.Set(2);
    }

    svc::MaxSim& max() { return svc::OutsideServices::Max(); }
    svc::AdmobSim& admob() { return svc::OutsideServices::Admob(); }
    // Both networks: each format's fill.
    void Fill(AdKind kind, double rate) {
        max().answers[kind].fillRate = rate;
        admob().answers[kind].fillRate = rate;
    }
    // The live advertising settings this launch reads, e.g. {"DisableMaxOn2GBDevices":false}.
    static void RemoteAds(const std::string& json) {
        game::monetization::RemoteConfigManager::AddOrUpdateValue("AdsSettings", json);
    }

    // Initialize and step until both networks are up and their first loads answered.
    void Start() {
        AdsManager::Initialize();
        Run(game::testing::AdNetworksUp::kBringUpSeconds);
    }
    void Run(double seconds) { engine.RunFor(seconds); }
    double Now() const { return const_cast<engine::Engine&>(engine).clocks().unscaledTime; }

    // The MAX (0) or AdMob (1) view of a format, if it was made.
    std::optional<svc::AdViewSnapshot> View(int network, AdKind kind) {
        const auto views = network == 0 ? max().Views() : admob().Views();
        for (const auto& v : views)
            if (v.kind == kind) return v;
        return std::nullopt;
    }
    bool Visible(int network, AdKind kind) {
        auto v = View(network, kind);
        return v && v->visible;
    }
    std::optional<svc::FullScreenSnapshot> Showing() {
        if (auto s = max().Showing()) return s;
        return admob().Showing();
    }
    // The full-screen ad up closes (a player's close) and the game hears it.
    void CloseShown() { game::testing::AdNetworksUp::FinishFullScreen(engine); }

    // The captured log, taken once, and how many of its lines hold a fragment.
    static std::vector<std::string> TakeLog() { return TakeLinesWith(""); }
    static size_t Count(const std::vector<std::string>& lines, std::string_view fragment) {
        size_t n = 0;
        for (const auto& l : lines) n += l.find(fragment) != std::string::npos;
        return n;
    }

    static std::vector<platform::JsonValue> Revenue(svc::ServiceLog& log, const char* kind) { return Records(log, kind); }
};

}  // namespace monetization_test
