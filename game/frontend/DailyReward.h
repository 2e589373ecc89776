#pragma once
// Whole days since the first daily check, and the gift panel shown once per day index.
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

// The one persistent copy keeps millisecond stamps; later copies remove themselves.
class TimerHandler : public engine::Behaviour {
public:
    static inline engine::Ref<TimerHandler> instance;

    void Awake() override;

    std::string getCurrentMiliSeconds() const;
    void saveCurrentMilliSeconds(std::string_view key) const;
    std::string getSavedMilliSeconds(std::string_view key) const;
    int GetCurrentDay(std::string_view key) const;

    // A readable stored stamp (a whole number within the calendar), or false.
    static bool ReadMilliseconds(std::string_view key, int64_t& out);
};

class DailyRewardHandler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> giftPanle;
    int currentDay = 0;

    void checkIsRewardReadyForGiven();
    void giveRewardOfDay(int day);
    void appearReward() {}

    engine::RequiredRefList RequiredRefs() const override { return {{"giftPanle", giftPanle}}; }
    const engine::MethodTable& Methods() const override;
};

}  // namespace game
