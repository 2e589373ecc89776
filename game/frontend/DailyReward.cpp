/*
 * Finds which day of the daily gift it is and opens the gift panel the first time that day is
 * seen. The check makes sure a starting stamp is stored, asks the persistent TimerHandler for the
 * whole days since then, and passes the number to giveRewardOfDay, which marks it in the
 * preferences. TimerHandler's Awake has to run before the check, or the check logs an error and
 * changes nothing.
 */
#include "game/frontend/DailyReward.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"
#include "game/frontend/CountdownStamp.h"

namespace game {

namespace {
int64_t NowMilliseconds() {
    const engine::WallClock& clock = engine::Engine::Current().wallClock();
    // The offset is the one in force at the call, so a zone change between saving and checking
    // shifts the measured time by the difference.
    return LocalTicksOf(clock.NowUtcSeconds(), clock.tzOffsetMinutes) / stamps::kTicksPerMillisecond;
}
}  // namespace

void TimerHandler::Awake() {
    engine::Engine& e = engine::Engine::Current();
    e.DontDestroyOnLoad(gameObject());
    // A later copy destroys its whole object and returns before the assignment, so instance stays
    // on the first.
    if (instance && instance.Get() != this) {
        e.Destroy(gameObject());
        return;
    }
    instance = this;
}

std::string TimerHandler::getCurrentMiliSeconds() const { return std::to_string(NowMilliseconds()); }

void TimerHandler::saveCurrentMilliSeconds(std::string_view key) const {
    engine::Prefs::SetString(key, getCurrentMiliSeconds());
}

std::string TimerHandler::getSavedMilliSeconds(std::string_view key) const { return engine::Prefs::GetString(key); }

bool TimerHandler::ReadMilliseconds(std::string_view key, int64_t& out) {
    const auto* stored = engine::Engine::Current().prefs().Find(key);
    const auto* text = stored ? std::get_if<std::string>(stored) : nullptr;
    // Absent, non-text, malformed and out-of-range entries all give false. A number that fails
    // only the range test has already been written to out, so callers must go by the result.
    return text && ParseWholeInt64(*text, out) && out >= 0 && out <= stamps::kMaxMilliseconds;
}

int TimerHandler::GetCurrentDay(std::string_view key) const {
    int64_t saved = 0;
    if (!ReadMilliseconds(key, saved)) {
        engine::Log::Error("TimerHandler: the stamp under '{}' is missing or damaged; counting from now", key);
        // Day 0 is also what a stamp taken this moment would give.
        return 0;
    }
    return DayIndex(saved, NowMilliseconds());
}

void DailyRewardHandler::checkIsRewardReadyForGiven() {
    TimerHandler* timers = TimerHandler::instance.Get();
    if (!timers) {
        engine::Log::Error("DailyRewardHandler: no TimerHandler is running; the daily gift waits");
        return;
    }
    const std::string& stampKey = GameConstants::dailyRewardSAveMilliSecondPref;
    engine::Log::Debug("1");
    int64_t saved = 0;
    const bool recorded = engine::Prefs::GetInt(GameConstants::dailyRewardFirstDaySave) != 0;
    if (recorded && !TimerHandler::ReadMilliseconds(stampKey, saved))
        engine::Log::Error("DailyRewardHandler: the first day's stamp is missing or damaged; recording today anew");
    // A first run and an unreadable stamp take the same path: today becomes day 0. The stamp must
    // be saved before GetCurrentDay reads it below. Marks of days already given are left in place,
    // so restarting the count does not offer those days again.
    if (!recorded || !TimerHandler::ReadMilliseconds(stampKey, saved)) {
        engine::Log::Debug("2");
        engine::Prefs::SetInt(GameConstants::dailyRewardFirstDaySave, 1);
        timers->saveCurrentMilliSeconds(stampKey);
    }
    engine::Log::Debug("3");
    // Days run from the hour of the first check, not from midnight: a stamp from 20:00 still gives
    // day 0 at 19:00 the next evening and day 1 at 20:00.
    currentDay = timers->GetCurrentDay(stampKey);
    giveRewardOfDay(currentDay);
}

void DailyRewardHandler::giveRewardOfDay(int day) {
    engine::Log::Debug("4");
    // Each day number has its own mark, so days on which no check ran are passed over, not made up
    // later.
    const std::string key = GameConstants::dailyRewardDaySave + std::to_string(day);
    if (engine::Prefs::GetInt(key) != 0) return;
    engine::Log::Debug("5");
    if (auto* panel = giftPanle.Get()) panel->SetActive(true);
    engine::Prefs::SetInt(key, 1);
}

const engine::MethodTable& DailyRewardHandler::Methods() const {
    static const engine::MethodTableOf<DailyRewardHandler> table{
        {"checkIsRewardReadyForGiven", &DailyRewardHandler::checkIsRewardReadyForGiven},
    };
    return table;
}

}  // namespace game
