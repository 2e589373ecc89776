#pragma once
// The hub with a hand-moved wall clock, starting 2027-01-01T09:00:00Z, and the timed gifts'
// statics as at process start.
#include <memory>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/frontend/DailyReward.h"
#include "game/frontend/TimerControls.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {

class TimedGiftsFixture : public FrontFixture {
protected:
    static constexpr int64_t k0900Z = 1'798'794'000;

    TimedGiftsFixture() { Relaunch(k0900Z); }

    // A new process at `utcSeconds`, keeping the store.
    void Relaunch(int64_t utcSeconds, int offsetMinutes = 0) {
        Launch();
        ResetStatics();
        auto clock = std::make_unique<engine::ManualWallClock>(utcSeconds);
        clock_ = clock.get();
        engine().SetWallClock(std::move(clock));
        clock_->tzOffsetMinutes = offsetMinutes;
        engine::Log::SetDebugEnabled(true);
        engine::Log::StartCapture();
    }
    static void ResetStatics() {
        TimerHandler::instance = {};
        TimerControl2::GiftTimeComplete = false;
        DayControler::GiftTimeComplete = false;
    }
    void OpenHub() {
        Load("EventSelection");
        Frames(1);
    }
    void Advance(int64_t seconds) { clock_->Advance(seconds); }
    static std::string Str(std::string_view key) { return engine::Prefs::GetString(key); }
    // The debug lines logged since the last call, as plain words.
    static std::vector<std::string> Logged() {
        std::vector<std::string> out;
        for (auto& l : engine::Log::TakeCaptured()) out.push_back(l.text);
        return out;
    }
    static bool LoggedLine(const std::vector<std::string>& lines, std::string_view fragment) {
        for (auto& l : lines)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }
    bool Shown(std::string_view name) { return engine().Find(name) != nullptr; }

    engine::ManualWallClock* clock_ = nullptr;
};

}  // namespace game::testing
