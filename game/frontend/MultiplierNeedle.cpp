/*
 * Turns the needle's contacts with bar segments into the current multiplier. Entering a segment
 * tagged "reward" or "reward2" stores its number in the shared CurrentId and shows its highlight.
 * Leaving hides the highlight but keeps CurrentId, so the last value still holds between segments.
 */
#include "game/frontend/MultiplierNeedle.h"

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "engine/Log.h"
#include "game/frontend/DoubleRewardCounter.h"
#include "game/frontend/GiftBoxScript2.h"

namespace game {

void GetImage_Id::OnCollisionEnter2D(engine::Collider2D& other) {
    const bool contest = other.tag() == "reward";
    if (!contest && other.tag() != "reward2") return;
    auto* segment = other.gameObject()->GetComponent<Picter_Id>();
    if (!segment) return;
    CurrentId = segment->Update_Id;
    if (segment->ActiveMultipler) segment->ActiveMultipler->SetActive(true);
    if (contest) {
        if (auto panel = GiftBoxScript2::instance.Get()) {
            panel->MultipleReward = CurrentId;
            // Only the displayed amount is multiplied here; AddCoinsAsReward keeps its base value,
            // so crossing further segments never compounds.
            if (panel->RewardedValue) panel->RewardedValue->text = " " + std::to_string(panel->AddCoinsAsReward * CurrentId);
        }
        // A "reward" contact ends here even with no panel up, leaving the bonus counter untouched.
        return;
    }
    DoubleRewardCounter* bonus = DoubleRewardCounter::instance.Get();
    if (!bonus) return engine::Log::Error("The needle met a bonus segment with no level-complete bonus shown");
    bonus->ShowMultiplier(CurrentId);
}

void GetImage_Id::OnCollisionExit2D(engine::Collider2D& other) {
    if (other.tag() != "reward" && other.tag() != "reward2") return;
    if (auto* segment = other.gameObject()->GetComponent<Picter_Id>())
        if (segment->ActiveMultipler) segment->ActiveMultipler->SetActive(false);
}

}  // namespace game
