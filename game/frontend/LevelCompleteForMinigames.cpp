/*
 * Plays the level-complete sequence and pays its coins. Start launches Show, which reveals the
 * parts in timed steps and calls CreditOnce at about 2.4 s; destruction or quitting calls it too,
 * so the payment does not depend on the show reaching that step. Flags guard both the payment and
 * the scene change against repeats.
 */
#include "game/frontend/LevelCompleteForMinigames.h"

#include <string>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/StoredKeys.h"
#include "game/core/WorldUnits.h"
#include "game/frontend/RewardFlights.h"

namespace game {

using engine::Ease;
using engine::Tweens;

namespace {
// Where the coin bar settles, in world units.
constexpr engine::Vec3 kCoinBarTarget{2, 3.7f, 0};
void On(const engine::Ref<engine::GameObject>& go) {
    if (go) go->SetActive(true);
}
}  // namespace

void LevelCompleteForMinigames::Start() {
    instance = this;
    shown_ = true;
    StartCoroutine(Show());
}

void LevelCompleteForMinigames::PlaySwap() {
    if (SwapSound && !SwapSound->isPlaying()) SwapSound->Play();
}

engine::Routine LevelCompleteForMinigames::Show() {
    // The balance before the reward is shown first, and the label is written again after the
    // credit: 250 becomes 350.
    if (CoinsText) CoinsText->text = std::to_string(engine::Prefs::GetInt(keys::TotalCoins));
    PlaySwap();
    if (CoinsBar) Tweens::Move(*CoinsBar, WorldUnits::ToScreen(kCoinBarTarget), 0.5f);
    co_await engine::WaitForSeconds{0.5};
    On(shine);
    co_await engine::WaitForSeconds{0.3};
    On(OpenedChestBox);
    On(RewardedBtn);
    On(RewardedBar);
    co_await engine::WaitForSeconds{1};
    PlaySwap();
    if (LevelCompleteBaner) Tweens::Scale(*LevelCompleteBaner, 1, 1.2f).SetEase(Ease::OutBounce);
    if (StarsParent) {
        StarsParent->SetActive(true);
        Tweens::Scale(*StarsParent, 1, 0.3f);
    }
    if (totalDiamondsEarnBar) Tweens::Scale(*totalDiamondsEarnBar, 1, 0.3f);
    co_await engine::WaitForSeconds{0.3};
    if (totalDiamondsEarnBar) Tweens::LocalJump(*totalDiamondsEarnBar, {-11, -249, 0}, 40, 1, 0.3f);
    co_await engine::WaitForSeconds{0.3};
    PlaySwap();
    if (PathFollow* diamonds = DiamondGenrator.Get()) {
        // The object is activated before its animation is asked for, as it may still be inactive
        // at this point.
        diamonds->gameObject()->SetActive(true);
        diamonds->PlayDiamondsAnim();
    }
    CreditOnce();
    if (CoinsText) CoinsText->text = std::to_string(engine::Prefs::GetInt(keys::TotalCoins));
    co_await engine::WaitForSeconds{2.5};
    PlaySwap();
    // Next appears last, about 4.9 s after the start, well after the credit.
    On(NextBtn);
}

void LevelCompleteForMinigames::CreditOnce() {
    if (credited_) return;
    // The flag is set before the coins are added, and it makes the calls from Show, OnDestroy and
    // OnApplicationQuit add up to one payment of 100.
    credited_ = true;
    AddToIntKey(keys::TotalCoins, kCompletionCoins);
}

// The completion's coins are the player's even when the show is cut short.
void LevelCompleteForMinigames::OnDestroy() {
    // A panel that was never started has earned nothing, so shown_ is tested first.
    if (shown_) CreditOnce();
}
void LevelCompleteForMinigames::OnApplicationQuit() {
    if (shown_) CreditOnce();
}

void LevelCompleteForMinigames::NextScene() {
    // A second press while the scene is loading must not request it again.
    if (leaving_) return;
    leaving_ = true;
    engine().scenes().LoadScene("EventSelection");
}

void LevelCompleteForMinigames::TakeContinueLook() {
    if (!NextBtn) return;
    if (auto* image = NextBtn->GetComponent<engine::Image>()) {
        image->sprite = ContinueBtnSprite;
        image->color = {0, 0, 0, 1};
    }
}

const engine::MethodTable& LevelCompleteForMinigames::Methods() const {
    using L = LevelCompleteForMinigames;
    static const engine::MethodTableOf<L> table{{"NextScene", &L::NextScene}};
    return table;
}

}  // namespace game
