/*
 * Declares two scene behaviours and the plain record that one of them works on.
 * Claimed_Controller1 keeps its countdown values as members, along with a coroutine handle and the
 * objects it can show. winAprice holds the cards, the list of reward values and three flags scoped
 * to a visit. Both override Methods() as well as Start(), and both list the references they need
 * through RequiredRefs().
 */
#pragma once
// The 24-hour gift behind the prize button, and the card game it opens.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace game {

class Claimed_Controller1 : public engine::Behaviour {
public:
    // One slot is shared by the whole program, so it can refer to only one of these objects at a
    // time.
    static inline engine::Ref<Claimed_Controller1> instance;

    int RemaingTime = 0;
    // Counted in hours, unlike the seconds of GetRemainingTimeInSeconds: 24 hours are 86400
    // seconds.
    float TotalTimeInHours = 24;
    int ID = 1;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> SpinnerBtn, WarningIcon, shine, Timer;
    engine::Ref<engine::ParticleSystem> coinpart;
    int tempRemain = 0;
    engine::Ref<engine::GameObject> CelebrationPop, nextReward;  // not read

    void Start() override;

    void ResetTime();
    void StartTimerAgain();
    void OnChechCross();
    void waitLoad();
    int GetRemainingTimeInSeconds();
    static std::string TempMethod(int seconds);

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    void Begin(bool askWaitLoad);
    void ShowWaiting();
    void ShowClaimable();
    engine::Routine Check();
    // The key depends on ID alone: the default 1 gives "String1", and two objects with the same ID
    // get the same key.
    std::string StampKey() const { return "String" + std::to_string(ID); }

    engine::Coroutine check_{};
    bool warned_ = false;
    std::string textBuffer_;
};

struct CardsData {
    engine::Ref<engine::GameObject> MainCards, priceCards, QCards;
    engine::Ref<engine::Text> RewardText;
    int id = 0;  // not read
    int Reward = 0;
};

class winAprice : public engine::Behaviour {
public:
    std::vector<CardsData> cardsdata;
    // Its length is independent of cardsdata, so an index that is valid in one list need not be
    // valid in the other.
    std::vector<int> rewrdsValue;
    engine::Ref<engine::GameObject> WatchAdVedioBtn, closeBtn;
    engine::Ref<engine::Text> TotalDiamonds, RewardShowOnBtnText;
    engine::Ref<engine::GameObject> DiamondsGenrater;
    int count = 0;
    int tempReward = 0;

    void Start() override;

    void PreparRewardForPlayer(int value);
    void OnWatchVedioReward();
    void OnCross();
    void Shaffling();
    void MoveCardsDoZeroPosition();
    void ShowCrossBtn();
    void ResetPanel();

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    void ShowVideoButton();
    bool picked_ = false;    // one card per visit
    bool rewarded_ = false;  // one credit per visit
    bool closed_ = false;    // one reset per visit
};

}  // namespace game
