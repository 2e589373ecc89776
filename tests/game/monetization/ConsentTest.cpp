// The consent flow over the simulated consent service. Named "Threaded..." so that the
// thread-sanitizer build runs them: the service answers on its own thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "MonetizationFixture.h"
#include "engine/SceneBuilder.h"
#include "engine/resources/Resources.h"
#include "game/monetization/MonetizationPreferences.h"
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/consent/ConsentManager.h"
#include "game/monetization/consent/ConsentPreferencesButton.h"
#include "game/monetization/consent/ConsentReadBack.h"
#include "game/monetization/consent/ConsentSettingsAppliers.h"
#include "game/monetization/consent/IUserMessagingPlatformService.h"
#include "game/monetization/runtime/MonetizationHost.h"
#include "game/monetization/startup/MonetizationInitializeOnLoad.h"

namespace monetization_test {
namespace {

using namespace game::monetization;
using Prefs = MonetizationPreferences;
using Choice = svc::UmpSim::Choice;

// Counts what reached it, and the last consent.
struct RecordingApplier final : IConsentSettingsService {
    int calls = 0;
    ConsentInfo last;
    void ApplySettings(const ConsentInfo& info) override {
        ++calls;
        last = info;
    }
};

// The host runs what is posted to it and the delayed actions, so it must exist before a flow
// starts. The one step in the constructor lets it start; without it the time-out and the answers
// from the service thread would have nothing to run them.
class ThreadedConsent : public MonetizationFixture {
protected:
    ThreadedConsent() {
        engine.CreateObject("MonetizationObject")->AddComponent<MonetizationHost>();
        Steps(1);
    }
    // A consent flow started as the start-up starts it; every result recorded.
    void StartFlow() {
        // One fetch may call back more than once, for example a time-out and later the real
        // answer. So the results are appended, never overwritten, and the order of the list is
        // part of what the tests check.
        ConsentManager::FetchUmpInfo([this](const UMPResult& r) {
            // Status and message joined in one string: an update that fails with "net down" is
            // recorded as "UpdateError net down", and a form answered cleanly as "ShowSuccess OK".
            results.push_back(std::string(UMPStatusName(r.Status)) + " " + r.Message);
            MonetizationInitializeOnLoad::OnComplete(r);
        });
    }
    std::shared_ptr<RecordingApplier> Applier() {
        auto applier = std::make_shared<RecordingApplier>();
        // Registering already pushes the current consent once. An applier made here therefore
        // starts with calls at 1, and the tests count from that.
        ConsentManager::AddAndUpdateConsentService(applier);
        return applier;
    }
    std::vector<platform::JsonValue> UmpRecords(const char* kind) { return Records(ump().log(), kind); }

    std::vector<std::string> results;
};

// One row: what the service is told to answer, and what must hold when the flow is over.
// personalizedStored is true in the error rows because the stored default is true and a failed
// flow leaves it alone.
struct Outcome {
    const char* name;
    std::function<void(svc::UmpSim&)> answer;
    std::vector<std::string> results;
    bool consentReceived, europeanArea, personalizedStored;
    int applierPushes;     // after its registration
    bool timeoutFollows;   // no form had loaded: the time-out delivers its own result later
    friend void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }
};

class ThreadedConsentOutcomes : public ThreadedConsent, public ::testing::WithParamInterface<Outcome> {};

TEST_P(ThreadedConsentOutcomes, StatusMessageStoredValuesAndAppliers) {
    const Outcome& o = GetParam();
    // Registered before the flow starts, so that the push of the registration and the push of the
    // flow are counted apart.
    auto applier = Applier();
    o.answer(ump());
    StartFlow();
    Pump(4);
    EXPECT_EQ(results, o.results);
    EXPECT_EQ(Prefs::HasUserConsent_UMP.Get(), o.consentReceived);
    EXPECT_EQ(Prefs::ConsentEuropeanArea.Get(), o.europeanArea);
    EXPECT_EQ(Prefs::PersonalizedAds.Get(), o.personalizedStored);
    // The 1 is the push at registration. "accepted" gives 1 + 1 = 2, while "updateError" stays at
    // 1 because an error pushes nothing.
    EXPECT_EQ(applier->calls, 1 + o.applierPushes);
    // Holds in the error rows too: the registration pushed the same consent that is built here,
    // since nothing has changed in between.
    EXPECT_EQ(applier->last, ConsentManager::CreateConsentInfo());
    EXPECT_TRUE(AdsManager::IsInitialized());  // whatever the answer, analytics and ads start
    Pump(600);  // the time-out: skipped after a loaded form, else a failure delivers it too
    // "updateError" goes from one result to two, the second being the time-out. "showError" stays
    // at one, because its form had loaded before it failed.
    EXPECT_EQ(results.size(), o.results.size() + (o.timeoutFollows ? 1 : 0));
}

// The region decides whether there is a form. "canRequestAds" leaves it unset and gets its answer
// without one, so no form has loaded and the time-out still delivers later. The rows that need a
// form set Eea first, and "accepted" relies on the simulator accepting when no choice is given.
INSTANTIATE_TEST_SUITE_P(
    Table, ThreadedConsentOutcomes,
    ::testing::Values(
        Outcome{"accepted", [](svc::UmpSim& u) { u.SetRegion(svc::UmpSim::Region::Eea); }, {"ShowSuccess OK"}, true, true, true, 1, false},
        Outcome{"rejected",
                [](svc::UmpSim& u) {
                    u.SetRegion(svc::UmpSim::Region::Eea);
                    // A rejection is still a completed form: it counts as consent received and is
                    // pushed to the appliers. Only the personalised value turns false.
                    u.SetChoice({Choice::Kind::Reject, {}});
                },
                {"ShowSuccess OK"}, true, true, false, 1, false},
        Outcome{"canRequestAds", [](svc::UmpSim&) {}, {"CanRequestAds OK"}, true, false, true, 1, true},
        Outcome{"updateError", [](svc::UmpSim& u) { u.SetUpdateAnswer(svc::UmpSim::UpdateAnswer::Error, "net down"); },
                {"UpdateError net down"}, false, false, true, 0, true},
        Outcome{"loadError",
                [](svc::UmpSim& u) {
                    // Needed to get as far as loading: without a region the flow ends at
                    // CanRequestAds and the load error would never be met.
                    u.SetRegion(svc::UmpSim::Region::Eea);
                    u.SetLoadError("no form");
                },
                {"LoadError no form"}, false, false, true, 0, true},
        Outcome{"showError",
                [](svc::UmpSim& u) {
                    u.SetRegion(svc::UmpSim::Region::Eea);
                    u.SetShowError("bad show");
                },
                {"ShowError bad show"}, false, false, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThreadedConsent, ATimeOutStartsTheServicesStoresNothingAndALaterAcceptedFormStillArrives) {
    ump().SetRegion(svc::UmpSim::Region::Eea);
    // The update request stays open, so only the time-out can end the wait.
    ump().SetUpdateAnswer(svc::UmpSim::UpdateAnswer::Never);
    auto applier = Applier();
    StartFlow();
    EXPECT_EQ(TakeCount("[SDK] Added action 'UMP Timeout' to be invoked after 10s delay"), 1u);
    // A second is 60 steps, so the 10 s delay is due around step 600. 599 steps must give nothing,
    // and two more carry the test past it.
    Pump(599);
    EXPECT_TRUE(results.empty());
    Pump(2);
    EXPECT_EQ(results, (std::vector<std::string>{"Timeout OK"}));
    EXPECT_TRUE(AdsManager::IsInitialized());
    EXPECT_FALSE(Prefs::HasUserConsent_UMP.Get());  // the next launch asks again
    // The stored personalised value is true by default, so this is false only because no consent
    // has been received.
    EXPECT_FALSE(ConsentManager::PersonalizedAdsAllowed());
    // The flow is not started again. The update that was left open is now answered, and its result
    // reaches the same callback as the time-out did.
    ump().SetUpdateAnswer(svc::UmpSim::UpdateAnswer::Ok);
    Pump(4);
    EXPECT_EQ(results, (std::vector<std::string>{"Timeout OK", "ShowSuccess OK"}));
    // One push from the registration and one from the accepted form; the time-out itself pushed
    // nothing.
    EXPECT_EQ(applier->calls, 2);
    EXPECT_TRUE(applier->last.IsPersonalized);
    // The start-up handler ran for both results, yet analytics must start only once.
    EXPECT_EQ(TakeCount("Initializing Analytics Manager..."), 1u);
}

TEST_F(ThreadedConsent, ATimeOutAfterTheFormLoadedOnlyWarns) {
    ump().SetRegion(svc::UmpSim::Region::Eea);
    // The form loads and stays open without an answer, which is the state in which the time-out
    // must hold back.
    ump().SetChoice({Choice::Kind::Wait, {}});
    StartFlow();
    Pump(3);
    // Asserted, since everything below is meaningless if the form is not really open.
    ASSERT_TRUE(ump().formWaiting());
    Pump(600);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(TakeCount("[UMP] Skipping consent timeout because form is already loaded, showed or accepted"), 1u);
    // The time-out was skipped, so nothing has called the start-up handler yet. Ads wait for the
    // player's answer, however long it takes.
    EXPECT_FALSE(AdsManager::IsInitialized());
    ASSERT_TRUE(ump().Choose({Choice::Kind::Accept, {}}));
    Pump(2);
    EXPECT_EQ(results, (std::vector<std::string>{"ShowSuccess OK"}));
}

TEST_F(ThreadedConsent, AConsentKeptFromAnEarlierLaunchAnswersAtOnceThenTheServiceAnswers) {
    ump().SetRegion(svc::UmpSim::Region::Eea);
    StartFlow();
    Pump(4);
    ASSERT_EQ(results, (std::vector<std::string>{"ShowSuccess OK"}));
    // The stored consent must survive this, while the host has to be added anew. The results
    // belong to the fixture and are cleared by hand.
    Relaunch();
    engine.CreateObject("MonetizationObject")->AddComponent<MonetizationHost>();
    ump().SetRegion(svc::UmpSim::Region::Eea);
    results.clear();
    TakeCount("");
    // No step has run since the host was added, so the answer checked next can only come from
    // inside the call itself.
    StartFlow();
    EXPECT_EQ(results, (std::vector<std::string>{"HasConsent OK"}));  // at once
    Pump(4);
    // The service is still asked, but this time it answers without showing a form again.
    EXPECT_EQ(results, (std::vector<std::string>{"HasConsent OK", "CanRequestAds OK"}));
    const auto lines = TakeLinesWith("");
    // Two results again passed through the start-up handler, with a single start of analytics.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[SDK] Initializing Analytics Manager..."), 1);
    // With a stored consent no time-out is scheduled at all, because the services have already
    // been started by the first answer.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("UMP Timeout") != std::string::npos; }), 0);
}

// asset is the number in the configuration text and asked the number that must reach the service.
// They are not the same scale: 1 is sent as 1, but 2 is sent as 4. An empty asked means that the
// request carries no geography.
struct GeographyCase {
    int asset;
    std::optional<int> asked;
};

class ThreadedConsentGeography : public ThreadedConsent, public ::testing::WithParamInterface<GeographyCase> {};

TEST_P(ThreadedConsentGeography, TheDebugGeographyGoesWithTheRequestOnlyWhenSet) {
    // Must be in place before the flow starts, because the request is built from it. The row with
    // asset 2 registers {"Geography":2}.
    engine.resources().RegisterText("Configurations/ConsentDebugging", R"({"Geography":)" + std::to_string(GetParam().asset) + "}");
    StartFlow();
    Pump(2);
    auto updates = UmpRecords("info_update");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]["tagForUnderAgeOfConsent"], false);
    if (GetParam().asked) {
        EXPECT_EQ(updates[0]["debugGeography"], *GetParam().asked);
        // The test device goes along with a geography and is left out together with it, as the
        // other branch checks.
        EXPECT_EQ(updates[0]["testDeviceHashedIds"][0], "SIMULATOR");
    } else {
        EXPECT_TRUE(updates[0]["debugGeography"].is_null());
        EXPECT_TRUE(updates[0]["testDeviceHashedIds"].is_null());
    }
    // GDPR answers as inside the European area: a form; Other and Disabled (outside) do not.
    EXPECT_EQ(results.front(), GetParam().asset == 1 ? "ShowSuccess OK" : "CanRequestAds OK");
}

INSTANTIATE_TEST_SUITE_P(Table, ThreadedConsentGeography,
                         ::testing::Values(GeographyCase{1, 1}, GeographyCase{2, 4}, GeographyCase{0, std::nullopt}));

// Empty purposes mean that the key is never written, as on a device where no form has been
// answered.
struct PurposeCase {
    std::optional<std::string> purposes;
    bool personalised;
};

class ThreadedConsentPurposes : public ThreadedConsent, public ::testing::WithParamInterface<PurposeCase> {};

TEST_P(ThreadedConsentPurposes, ThePersonalisedRule) {
    auto& prefs = device.defaultAppPreferences;
    if (GetParam().purposes) prefs.SetString("IABTCF_PurposeConsents", *GetParam().purposes);
    UpdateAdServingMode();
    EXPECT_EQ(Prefs::PersonalizedAds.Get(), GetParam().personalised);
    // The stored value alone is not enough: ads may be personalised only once consent is received.
    // With this set, the answer depends on the purposes alone.
    Prefs::HasUserConsent_UMP.Set(true);
    EXPECT_EQ(ConsentManager::PersonalizedAdsAllowed(), GetParam().personalised);
}

// The first two rows differ only in the seventh digit, which decides between them, while the zeros
// at the fifth, sixth and eighth places do no harm. Nine ones are too few and ten are enough, so a
// short string is refused even when every digit in it is 1.
INSTANTIATE_TEST_SUITE_P(Table, ThreadedConsentPurposes,
                         ::testing::Values(PurposeCase{"11110010110", true}, PurposeCase{"11110000110", false},
                                           PurposeCase{"111111111", false}, PurposeCase{"1111111111", true},
                                           PurposeCase{"", false}, PurposeCase{std::nullopt, false}));

// Guards the gap between the stored default and what is passed on: both the consent info and the
// allowed check look at the received consent first.
TEST_F(ThreadedConsent, NoConsentYetIsNotPersonalisedThoughTheStoredDefaultIs) {
    EXPECT_TRUE(Prefs::PersonalizedAds.Get());
    EXPECT_FALSE(ConsentManager::HasUserConsent());
    EXPECT_FALSE(ConsentManager::CreateConsentInfo().IsPersonalized);
    EXPECT_FALSE(ConsentManager::PersonalizedAdsAllowed());
}

TEST_F(ThreadedConsent, GdprAppliesAndValuesOfTheWrongTypeReadAsMissing) {
    auto& prefs = device.defaultAppPreferences;
    struct Case {
        std::function<void()> set;
        bool europeanArea;
        const char* line;
    } const cases[] = {
        {[&] { prefs.SetInt("IABTCF_gdprApplies", 1); }, true, "[UMP] PurposeConsents = , gdprApplies = 1"},
        {[&] { prefs.SetInt("IABTCF_gdprApplies", 0); }, false, "[UMP] PurposeConsents = , gdprApplies = 0"},
        {[&] { prefs.Delete("IABTCF_gdprApplies"); }, false, "[UMP] PurposeConsents = , gdprApplies = 0"},
        {[&] {
             // Both keys are present but with their types swapped. Ten ones would mean
             // personalised if they were read as text, so a silent conversion of either value
             // would show up here.
             prefs.SetString("IABTCF_gdprApplies", "1");
             prefs.SetInt("IABTCF_PurposeConsents", 1111111111);
         },
         false, "[UMP] PurposeConsents = , gdprApplies = 0"},
    };
    for (const auto& c : cases) {
        // Starts from the opposite value, so that the check passes only if the update really
        // writes it, also when the result is false.
        Prefs::ConsentEuropeanArea.Set(!c.europeanArea);
        c.set();
        UpdateAdServingMode();
        EXPECT_EQ(Prefs::ConsentEuropeanArea.Get(), c.europeanArea) << c.line;
        EXPECT_EQ(TakeLinesWith("PurposeConsents ="), (std::vector<std::string>{c.line}));
        // No case has readable purposes, so the update must replace the stored default of true.
        EXPECT_FALSE(Prefs::PersonalizedAds.Get());
    }
}

TEST_F(ThreadedConsent, TheAppliersPassTheConsentEitherWay) {
    for (bool personalised : {true, false}) {
        const char* flag = personalised ? "1" : "0";
        AdjustConsentSettings().ApplySettings({true, personalised});
        FirebaseConsentSettings().ApplySettings({true, personalised});
        // The log keeps the records of the earlier pass, so the last one is the one just sent.
        auto sharing = Records(adjust().log(), "third_party_sharing").back();
        EXPECT_TRUE(sharing["enabled"].is_null());
        // The "eea" entry is "1" in both passes; only the personalisation and user data entries
        // follow the flag.
        EXPECT_EQ(sharing["granularOptions"],
                  platform::JsonValue::parse(std::string(R"([{"partner":"google_dma","key":"eea","value":"1"},)") +
                                        R"({"partner":"google_dma","key":"ad_personalization","value":")" + flag + R"("},)" +
                                        R"({"partner":"google_dma","key":"ad_user_data","value":")" + flag + R"("}])"));
        const char* ads = personalised ? "granted" : "denied";
        // Both storage types stay granted when personalisation is denied. Only the user data and
        // personalisation entries change.
        EXPECT_EQ(Records(firebase().log(), "consent").back()["consents"],
                  platform::JsonValue::parse(std::string(R"([{"type":"analytics_storage","status":"granted"},)") +
                                        R"({"type":"ad_storage","status":"granted"},)" + R"({"type":"ad_user_data","status":")" +
                                        ads + R"("},{"type":"ad_personalization","status":")" + ads + R"("}])"));
        auto lines = TakeLinesWith("Consent");
        EXPECT_EQ(lines, (std::vector<std::string>{"[Adjust] Consent Updated!",
                                                   std::string("[Firebase] Consent Status: ") + (personalised ? "Granted" : "Denied")}));
    }
}

class ThreadedOptionsButton : public ThreadedConsent {
protected:
    ConsentPreferencesButton& MakeButton() {
        // The button hides its parent rather than itself, so the two need separate objects.
        auto* parent = engine.CreateObject("PrivacyOptions");
        auto* go = engine.CreateObject("PrivacyOptionsBtn");
        go->SetParent(parent);
        auto& button = go->AddComponent<ConsentPreferencesButton>();
        // Set before the step, so that it is there when the button starts and decides whether to
        // show.
        button.buttonParent = parent;
        Steps(1);
        return button;
    }
    void Consented() {
        ump().SetRegion(svc::UmpSim::Region::Eea);
        StartFlow();
        Pump(4);
        TakeCount("");
    }
};

TEST_F(ThreadedOptionsButton, ShownOnlyWhereTheServiceRequiresIt) {
    Consented();
    EXPECT_TRUE(MakeButton().buttonParent->activeSelf());
    // The new status is checked on a second, newly made button; the first one is not expected to
    // change.
    ump().SetOptionsStatus(svc::PrivacyOptionsRequirementStatus::NotRequired);
    EXPECT_FALSE(MakeButton().buttonParent->activeSelf());
}

TEST_F(ThreadedOptionsButton, TwoQuickTapsOpenOneFormAndACleanCloseUpdatesTheAppliers) {
    Consented();
    auto& button = MakeButton();
    auto applier = Applier();
    // Keeps the form open, so that the second tap falls while the first is still being handled.
    ump().SetChoice({Choice::Kind::Wait, {}});
    button.OpenSettings();
    button.OpenSettings();
    Pump(2);
    EXPECT_EQ(UmpRecords("options_form_show").size(), 1u);
    ASSERT_EQ(device.toasts.size(), 1u);
    EXPECT_EQ(device.toasts[0].text, "Loading Consent!");
    // The seventh digit is 0, so this choice turns personalised off after the earlier accepted
    // form had turned it on.
    ump().Choose({Choice::Kind::Purposes, "11110000110"});
    Pump(2);
    EXPECT_FALSE(button.isLoading);
    // One push at registration and one after the form closed.
    EXPECT_EQ(applier->calls, 2);
    EXPECT_FALSE(applier->last.IsPersonalized);
    EXPECT_EQ(TakeCount("[UMP] Updating all consent services"), 1u);
    button.OpenSettings();  // works again
    Pump(2);
    EXPECT_EQ(UmpRecords("options_form_show").size(), 2u);
}

TEST_F(ThreadedOptionsButton, AFailedFormLogsAndReEnablesTheButton) {
    Consented();
    auto& button = MakeButton();
    ump().SetOptionsError("form unavailable");
    button.OpenSettings();
    Pump(2);
    EXPECT_EQ(TakeLinesWith("Failed to show privacy options"),
              (std::vector<std::string>{"[UMP] Failed to show privacy options with error : form unavailable"}));
    // The flag must come down after a failure too, not only after a clean close.
    EXPECT_FALSE(button.isLoading);
}

TEST_F(ThreadedOptionsButton, AButtonGoneBeforeTheAnswerIsNotTouched) {
    Consented();
    auto& button = MakeButton();
    ump().SetChoice({Choice::Kind::Wait, {}});
    button.OpenSettings();
    // Lets the form open first, so that its answer is still outstanding when the button goes.
    Pump(1);
    // The button reference must not be used after this. The test reads only the log from here on.
    engine.Destroy(button.gameObject());
    Pump(1);
    ump().Choose({Choice::Kind::Accept, {}});
    Pump(2);
    // The consent has changed even though the button is gone, so the appliers must still be told.
    EXPECT_EQ(TakeCount("[UMP] Updating all consent services"), 1u);
    EXPECT_EQ(TakeCount("Failed to show privacy options"), 0u);
}

}  // namespace
}  // namespace monetization_test
