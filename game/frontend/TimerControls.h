#pragma once
// The stamped countdowns of the hub's timed gifts: each keeps its start in the store and
// works the remaining time out again from the wall clock whenever it is asked.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "game/frontend/CountdownStamp.h"

namespace game {

// The stamp key's reading against the engine's wall clock; a damaged stamp is warned about
// once per wake (the flag is the caller's) and counts as finished.
Countdown EvaluateStoredCountdown(std::string_view key, float hours, bool& warned);
// Stores the countdown stamp of now under the key.
void StoreCountdownStampOfNow(std::string_view key);

// What the three countdown behaviours share: their stored stamp's settings and the reading
// of the time left (RemaingTime in seconds; the result as the rule counts it).
class StoredCountdown : public engine::Behaviour {
public:
    int64_t difference = 0;  // not read
    float TotalTimeInHours = 8;
    bool StartTimer = false;
    int temp = 0;
    std::string PrefsName;
    std::string LockPref;
    engine::Event OnTimerFinish;
    int RemaingTime = 0;

    int TimeLeft();
    static std::string TimeFormat(int seconds) { return CountdownText(seconds); }

protected:
    // A new wake warns afresh of a damaged stamp; a missing stamp starts from now.
    void StampIfMissing();
    bool warned_ = false;
};

class TimerControl1 : public StoredCountdown {
public:
    engine::Ref<engine::GameObject> GiftPanel;  // not read

    void Awake() override;
    void Update() override;
    void SetTimer();

    const engine::MethodTable& Methods() const override;

private:
    void Finish();
};

class TimerControl2 : public StoredCountdown {
public:
    static inline bool GiftTimeComplete = false;

    std::vector<engine::Ref<engine::Text>> TimerText;  // LockPref: not read

    void Awake() override;
    void Update() override;
    void ResetTimer();

    engine::RequiredRefList RequiredRefs() const override { return {{"TimerText", TimerText}}; }
    const engine::MethodTable& Methods() const override;

private:
    void Wake();
    void Finish();
    void WriteTexts(const std::string& text);
    std::string textBuffer_;  // reused each frame
};

// A bare countdown: its state is read as StartTimer and temp (LockPref and OnTimerFinish unused).
class DayControler : public StoredCountdown {
public:
    static inline bool GiftTimeComplete = false;

    void Awake() override;
    void Update() override;
    void ResetTimer();

    const engine::MethodTable& Methods() const override;

private:
    void Wake();
};

}  // namespace game
