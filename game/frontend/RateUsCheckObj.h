#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"

namespace game {

// The five-star rating panel with its suggestion box: any rating leads to the store page.
class RateUsCheckObj : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> SelectedStars_Img;  // one per rating step
    std::vector<engine::Ref<engine::Button>> All_StarsBtn;
    engine::Ref<engine::GameObject> SuggestionBox;
    engine::Ref<engine::GameObject> ThankYou_Text;
    engine::Ref<engine::GameObject> MainPanel;

    void StarClick(int i);  // 0-based
    void PostClick();
    void CrossRAteUSClick();
    engine::Routine ThanksShow();

    const engine::MethodTable& Methods() const override;

private:
    void SetStarsInteractable(bool on);
};

}  // namespace game
