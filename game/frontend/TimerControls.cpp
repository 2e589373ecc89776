/*
 * Drives the countdowns from a stored start stamp rather than from frame time, so they go on while
 * the game is closed. Waking writes a stamp only if there is none, then works out the time left,
 * and Update repeats the reading while StartTimer is set. What happens at zero differs by class,
 * from setting a lock or filling labels and raising an event to merely stopping. A restart means
 * deleting the stamp and waking again.
 */
#include "game/frontend/TimerControls.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace game {

Countdown EvaluateStoredCountdown(std::string_view key, float hours, bool& warned) {
    engine::Engine& e = engine::Engine::Current();
    const engine::WallClock& clock = e.wallClock();
    const ReadStamp stamp = ReadCountdownStamp(e.prefs().Find(key), clock.tzOffsetMinutes);
    // Update asks every frame, so the caller's flag keeps one damaged stamp from being logged each
    // time.
    if (stamp.status == StampRead::Damaged && !warned) {
        warned = true;
        engine::Log::Warning("The countdown stamp under '{}' is damaged; the countdown counts as finished", key);
    }
    // Both moments are local ticks taken with the same offset, so their difference is the time
    // elapsed.
    return EvaluateCountdown(stamp.localTicks, LocalTicksOf(clock.NowUtcSeconds(), clock.tzOffsetMinutes), hours);
}

void StoreCountdownStampOfNow(std::string_view key) {
    engine::Prefs::SetString(key, WriteCountdownStamp(engine::Engine::Current().wallClock().NowUtcSeconds()));
}

namespace {
const char* const kUnlocking = "Unlocking Here";
}

int StoredCountdown::TimeLeft() {
    const Countdown c = EvaluateStoredCountdown(PrefsName, TotalTimeInHours, warned_);
    RemaingTime = c.remaining;
    return c.result;
}

void StoredCountdown::StampIfMissing() {
    warned_ = false;
    // An existing stamp is kept, otherwise each wake would restart the wait.
    if (!engine::Prefs::HasKey(PrefsName)) StoreCountdownStampOfNow(PrefsName);
}

// TimerControl1 --------------------------------------------------------------------------

void TimerControl1::Awake() {
    // The lock goes back to 0 until the time is checked; if the stamp has already run out, Finish
    // sets 1 again at once.
    if (engine::Prefs::GetInt(LockPref) == 1) engine::Prefs::SetInt(LockPref, 0);
    StampIfMissing();
    temp = TimeLeft();
    if (temp <= 0) Finish();
    else StartTimer = true;
}

void TimerControl1::Update() {
    if (!StartTimer) return;
    temp = TimeLeft();
    if (temp <= 0) Finish();
}

void TimerControl1::SetTimer() { engine::Prefs::SetInt(LockPref, 0); }

void TimerControl1::Finish() {
    StartTimer = false;
    engine::Log::Debug("{}", kUnlocking);
    engine::Prefs::SetInt(LockPref, 1);
    OnTimerFinish.Invoke();
}

const engine::MethodTable& TimerControl1::Methods() const {
    static const engine::MethodTableOf<TimerControl1> table{{"SetTimer", &TimerControl1::SetTimer}};
    return table;
}

// TimerControl2 --------------------------------------------------------------------------

void TimerControl2::Awake() { Wake(); }

void TimerControl2::Wake() {
    // One static flag serves all objects of this class, so waking one clears it for the rest.
    GiftTimeComplete = false;
    StampIfMissing();
    temp = TimeLeft();
    if (temp > 0) StartTimer = true;
    else Finish();
}

void TimerControl2::Update() {
    if (!StartTimer) return;
    temp = TimeLeft();
    if (temp <= 0) return Finish();
    CountdownText(temp, textBuffer_);
    WriteTexts(textBuffer_);
}

void TimerControl2::ResetTimer() {
    // StampIfMissing writes only when the key is absent, so the old stamp must go before Wake; at
    // 8 hours the wait is then a full 28800 s again.
    if (engine::Prefs::HasKey(PrefsName)) engine::Prefs::DeleteKey(PrefsName);
    GiftTimeComplete = false;
    Wake();
}

void TimerControl2::WriteTexts(const std::string& text) {
    for (auto& t : TimerText)
        if (auto* label = t.Get(); label && label->text != text) label->text = text;
}

void TimerControl2::Finish() {
    WriteTexts("00:00:00");
    // Cleared before the event, so a listener that calls ResetTimer keeps the StartTimer that Wake
    // sets.
    StartTimer = false;
    engine::Log::Debug("{}", kUnlocking);
    GiftTimeComplete = true;
    OnTimerFinish.Invoke();
}

const engine::MethodTable& TimerControl2::Methods() const {
    static const engine::MethodTableOf<TimerControl2> table{{"ResetTimer", &TimerControl2::ResetTimer}};
    return table;
}

// DayControler ---------------------------------------------------------------------------

void DayControler::Awake() { Wake(); }

void DayControler::Wake() {
    GiftTimeComplete = false;
    StampIfMissing();
    temp = TimeLeft();
    // No event is raised for this countdown: StartTimer turning false is the sign that it has
    // finished.
    StartTimer = temp > 0;
    if (!StartTimer) engine::Log::Debug("{}", kUnlocking);
}

void DayControler::Update() {
    if (!StartTimer) return;
    temp = TimeLeft();
    if (temp > 0) return;
    StartTimer = false;
    engine::Log::Debug("{}", kUnlocking);
}

void DayControler::ResetTimer() {
    if (engine::Prefs::HasKey(PrefsName)) engine::Prefs::DeleteKey(PrefsName);
    Wake();
}

const engine::MethodTable& DayControler::Methods() const {
    static const engine::MethodTableOf<DayControler> table{{"ResetTimer", &DayControler::ResetTimer}};
    return table;
}

}  // namespace game
