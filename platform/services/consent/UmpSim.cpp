/*
 * Simulates a consent service whose region, errors, delay and player choice can be set from
 * outside. The usual path is an info update, then a form load, then a form show, which either
 * completes at once with the standing choice or waits for one; the result is written to the
 * device's preferences. One mutex guards the state, and callbacks are posted to the service's
 * thread after it is released. Methods ending in Locked expect the caller to hold that mutex.
 */
#include "platform/services/consent/UmpSim.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/Device.h"

namespace platform::services {
namespace {

constexpr const char* kPurposes = "IABTCF_PurposeConsents";
constexpr const char* kGdprApplies = "IABTCF_gdprApplies";
// One character per purpose, eleven in all. A "purposes" choice writes its own text instead, which
// may differ in length.
constexpr const char* kAllGranted = "11111111111";
constexpr const char* kAllDenied = "00000000000";

const char* GeographyName(UmpDebugGeography g) {
    switch (g) {
        case UmpDebugGeography::EEA: return "EEA";
        case UmpDebugGeography::Other: return "Other";
        case UmpDebugGeography::Disabled: break;
    }
    return "Disabled";
}

const char* ChoiceName(UmpSim::Choice::Kind k) {
    switch (k) {
        case UmpSim::Choice::Kind::Accept: return "accept";
        case UmpSim::Choice::Kind::Reject: return "reject";
        case UmpSim::Choice::Kind::Purposes: return "purposes";
        case UmpSim::Choice::Kind::Wait: break;
    }
    return "wait";
}

JsonValue ErrorJson(const std::optional<std::string>& e) { return e ? JsonValue(*e) : JsonValue(nullptr); }

}  // namespace

const char* PrivacyOptionsRequirementStatusName(PrivacyOptionsRequirementStatus s) {
    switch (s) {
        case PrivacyOptionsRequirementStatus::NotRequired: return "NotRequired";
        case PrivacyOptionsRequirementStatus::Required: return "Required";
        case PrivacyOptionsRequirementStatus::Unknown: break;
    }
    return "Unknown";
}

std::optional<UmpSim::Choice> UmpSim::ParseChoice(std::string_view words) {
    using K = Choice::Kind;
    if (words == "accept") return Choice{K::Accept, {}};
    if (words == "reject") return Choice{K::Reject, {}};
    if (words == "wait") return Choice{K::Wait, {}};
    constexpr std::string_view prefix = "purposes ";
    if (!words.starts_with(prefix)) return std::nullopt;
    std::string_view text = words.substr(prefix.size());
    // Takes 1 to 64 characters of 0 and 1: "purposes 101" yields "101", while "purposes 12" and a
    // bare "purposes " are refused.
    if (text.empty() || text.size() > 64 || text.find_first_not_of("01") != std::string_view::npos) return std::nullopt;
    return Choice{K::Purposes, std::string(text)};
}

void UmpSim::SetRegion(Region region) {
    std::lock_guard lock(mutex_);
    region_ = region;
}

// Besides setting the answer for later requests, this releases a request held back by Never, so a
// test can let an update hang and then finish it.
void UmpSim::SetUpdateAnswer(UpdateAnswer answer, std::string errorMessage) {
    UmpCallback held;
    std::optional<UmpError> error;
    {
        std::lock_guard lock(mutex_);
        updateAnswer_ = answer;
        updateError_ = std::move(errorMessage);
        // The new answer is stored by now; there is just nothing to release.
        if (answer == UpdateAnswer::Never || !heldUpdate_) return;
        held = std::move(heldUpdate_);
        // A moved-from std::function is left in an unspecified state, so it is cleared for the
        // later tests of heldUpdate_ to hold.
        heldUpdate_ = nullptr;
        if (answer == UpdateAnswer::Error) error = UmpError{updateError_};
        else updated_ = true;
    }
    // Called outside the block above because AnswerLater takes the same mutex.
    AnswerLater(std::move(held), std::move(error));
}

// Sets the standing choice, which answers later forms too, and completes a form that is already
// waiting. Choose answers the waiting form alone and leaves the standing choice as it was.
void UmpSim::SetChoice(Choice choice) {
    std::unique_lock lock(mutex_);
    choice_ = choice;
    if (waitingForm_ && choice.kind != Choice::Kind::Wait) CompleteFormLocked(choice, lock);
}

void UmpSim::SetLoadError(std::optional<std::string> message) {
    std::lock_guard lock(mutex_);
    loadError_ = std::move(message);
}

void UmpSim::SetShowError(std::optional<std::string> message) {
    std::lock_guard lock(mutex_);
    showError_ = std::move(message);
}

void UmpSim::SetOptionsStatus(std::optional<PrivacyOptionsRequirementStatus> status) {
    std::lock_guard lock(mutex_);
    optionsStatus_ = status;
}

void UmpSim::SetOptionsError(std::optional<std::string> message) {
    std::lock_guard lock(mutex_);
    optionsError_ = std::move(message);
}

void UmpSim::SetLatency(double seconds) {
    std::lock_guard lock(mutex_);
    // Limits how long one answer can hold up the service's thread: 30 becomes 10, and a negative
    // value becomes 0.
    latency_ = std::clamp(seconds, 0.0, 10.0);
}

bool UmpSim::Choose(Choice choice) {
    if (choice.kind == Choice::Kind::Wait) return false;
    std::unique_lock lock(mutex_);
    // False tells the caller that no form was open to take the choice.
    if (!waitingForm_) return false;
    CompleteFormLocked(choice, lock);
    return true;
}

bool UmpSim::formWaiting() const {
    std::lock_guard lock(mutex_);
    return bool(waitingForm_);
}

bool UmpSim::InEeaLocked() const {
    // The debug geography outranks the region. When it is unset or Disabled, neither comparison
    // matches and the region decides.
    if (debugGeography_ == UmpDebugGeography::EEA) return true;
    if (debugGeography_ == UmpDebugGeography::Other) return false;
    return region_ == Region::Eea;
}

// Tests only that a value is present, so a completed Reject counts as well. The pointer is null
// until an info update or an options form has picked up a device.
bool UmpSim::ConsentKeptLocked() const { return preferences_ && preferences_->Has(kPurposes); }

// Takes the whole picture under one lock. The canRequestAds value repeats the expression from
// CanRequestAds, since calling that method here would lock the mutex a second time.
JsonValue UmpSim::State() const {
    std::lock_guard lock(mutex_);
    const char* update = updateAnswer_ == UpdateAnswer::Ok ? "ok" : updateAnswer_ == UpdateAnswer::Error ? "error" : "never";
    JsonValue choice = ChoiceName(choice_.kind);
    if (choice_.kind == Choice::Kind::Purposes) choice = std::string("purposes ") + choice_.purposes;
    return {{"region", region_ == Region::Eea ? "eea" : "outside"},
            {"debugGeography", debugGeography_ ? JsonValue(GeographyName(*debugGeography_)) : JsonValue(nullptr)},
            {"inEea", InEeaLocked()},
            {"update", update},
            {"updateError", updateAnswer_ == UpdateAnswer::Error ? JsonValue(updateError_) : JsonValue(nullptr)},
            {"updateHeld", bool(heldUpdate_)},
            {"choice", choice},
            {"loadError", ErrorJson(loadError_)},
            {"showError", ErrorJson(showError_)},
            {"optionsStatus", optionsStatus_ ? JsonValue(PrivacyOptionsRequirementStatusName(*optionsStatus_)) : JsonValue("by region")},
            {"optionsError", ErrorJson(optionsError_)},
            {"latency", latency_},
            {"formWaiting", bool(waitingForm_)},
            {"canRequestAds", updated_ && (!InEeaLocked() || ConsentKeptLocked())}};
}

// Must be called without the mutex held, as it locks it to read the latency. An unset callback is
// dropped.
void UmpSim::AnswerLater(UmpCallback done, std::optional<UmpError> error) {
    if (!done) return;
    double latency;
    {
        std::lock_guard lock(mutex_);
        latency = latency_;
    }
    thread_.Post([done = std::move(done), error = std::move(error), latency] {
        // The delay sleeps on the service's thread, so the caller returns at once. The value was
        // copied when the answer was posted, and later changes do not affect it.
        if (latency > 0) std::this_thread::sleep_for(std::chrono::duration<double>(latency));
        done(error);
    });
}

void UmpSim::RequestInfoUpdate(UmpRequestParameters parameters, UmpCallback done) {
    JsonValue ids = JsonValue::array();
    std::optional<UmpError> error;
    {
        std::lock_guard lock(mutex_);
        // Kept for later: CompleteFormLocked writes to these preferences and ConsentKeptLocked
        // reads them.
        preferences_ = &Device::Current().defaultAppPreferences;
        // Each request replaces the earlier debug geography, even when it brings none of its own.
        debugGeography_.reset();
        if (parameters.debugSettings) {
            debugGeography_ = parameters.debugSettings->geography;
            for (auto& id : parameters.debugSettings->testDeviceHashedIds) ids.push_back(id);
        }
        log_.Append({{"kind", "info_update"},
                     {"tagForUnderAgeOfConsent", parameters.tagForUnderAgeOfConsent},
                     {"debugGeography", parameters.debugSettings ? JsonValue(int(parameters.debugSettings->geography)) : JsonValue(nullptr)},
                     {"testDeviceHashedIds", parameters.debugSettings ? ids : JsonValue(nullptr)}});
        if (updateAnswer_ == UpdateAnswer::Never) {
            heldUpdate_ = std::move(done);
            // The callback stays held and updated_ is untouched until SetUpdateAnswer gives
            // another answer.
            return;
        }
        if (updateAnswer_ == UpdateAnswer::Error) {
            // Leaves updated_ as it was, so a failed update does not undo an earlier success.
            error = UmpError{updateError_};
        } else {
            updated_ = true;
            // Outside the area no form is needed to settle this value; inside, it is written when
            // a form completes.
            if (!InEeaLocked()) preferences_->SetInt(kGdprApplies, 0);
        }
    }
    AnswerLater(std::move(done), std::move(error));
}

bool UmpSim::CanRequestAds() const {
    std::lock_guard lock(mutex_);
    // After a successful update, outside the area this is true at once; inside, it stays false
    // until a purposes value is stored.
    return updated_ && (!InEeaLocked() || ConsentKeptLocked());
}

PrivacyOptionsRequirementStatus UmpSim::PrivacyOptionsRequirement() const {
    std::lock_guard lock(mutex_);
    // A set status wins even before any update has succeeded.
    if (optionsStatus_) return *optionsStatus_;
    if (!updated_) return PrivacyOptionsRequirementStatus::Unknown;
    return InEeaLocked() ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
}

void UmpSim::LoadConsentForm(UmpCallback done) {
    std::optional<UmpError> error;
    {
        std::lock_guard lock(mutex_);
        log_.Append({{"kind", "form_load"}, {"error", ErrorJson(loadError_)}});
        if (loadError_) error = UmpError{*loadError_};
        else formLoaded_ = true;
    }
    AnswerLater(std::move(done), std::move(error));
}

void UmpSim::ShowConsentForm(UmpCallback done) {
    bool loaded;
    {
        std::lock_guard lock(mutex_);
        loaded = formLoaded_;
        // Cleared before the show is tried, so a show that then fails also needs a new load.
        formLoaded_ = false;  // a form shows once
    }
    if (!loaded) return AnswerLater(std::move(done), UmpError{"No consent form is loaded"});
    ShowForm(FormKind::Consent, std::move(done));
}

void UmpSim::ShowPrivacyOptionsForm(UmpCallback done) {
    {
        std::lock_guard lock(mutex_);
        // This form needs neither a load nor an earlier info update, so it picks up the device's
        // preferences itself.
        preferences_ = &Device::Current().defaultAppPreferences;
    }
    ShowForm(FormKind::PrivacyOptions, std::move(done));
}

void UmpSim::ShowForm(FormKind kind, UmpCallback done) {
    std::unique_lock lock(mutex_);
    const std::optional<std::string>& failure = kind == FormKind::Consent ? showError_ : optionsError_;
    log_.Append({{"kind", kind == FormKind::Consent ? "form_show" : "options_form_show"}, {"error", ErrorJson(failure)}});
    if (failure || waitingForm_) {
        // The text is copied while the lock is held, because failure refers to a member that
        // another thread could change after the unlock.
        UmpError error{failure ? *failure : std::string("A form is already shown")};
        lock.unlock();
        return AnswerLater(std::move(done), std::move(error));
    }
    // The stored callback doubles as the mark that a form is open, which formWaiting and the check
    // above rely on.
    waitingForm_ = std::move(done);
    waitingKind_ = kind;
    // The call releases the lock, so nothing guarded may be touched after it.
    if (choice_.kind != Choice::Kind::Wait) CompleteFormLocked(choice_, lock);
}

// The player's answer: the values go to the device's preferences before the form reports.
void UmpSim::CompleteFormLocked(const Choice& choice, std::unique_lock<std::mutex>& lock) {
    // Accept and Reject map to the fixed texts; a "purposes" choice passes its own through.
    // Callers have ruled out Wait before coming here.
    const std::string purposes = choice.kind == Choice::Kind::Accept   ? kAllGranted
                                 : choice.kind == Choice::Kind::Reject ? kAllDenied
                                                                       : choice.purposes;
    const bool eea = InEeaLocked();
    if (preferences_) {
        preferences_->SetString(kPurposes, purposes);
        preferences_->SetInt(kGdprApplies, eea ? 1 : 0);
    }
    log_.Append({{"kind", "form_answer"}, {"choice", ChoiceName(choice.kind)}, {"purposes", purposes}, {"gdprApplies", eea ? 1 : 0}});
    UmpCallback done = std::move(waitingForm_);
    // Cleared before the unlock, so by the time the callback runs formWaiting no longer reports
    // this form and another can be shown.
    waitingForm_ = nullptr;
    waitingKind_.reset();
    // AnswerLater locks the same mutex, so keeping it here would deadlock. The caller's lock
    // object comes back unlocked.
    lock.unlock();
    AnswerLater(std::move(done), std::nullopt);
}

}  // namespace platform::services
