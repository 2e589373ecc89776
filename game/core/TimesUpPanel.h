#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace game {

// The last ten seconds before an unsubmitted match is lost. It ends the match at most once
// per showing.
class TimesUpPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> sec;
    int second = 5;
    bool mb = true;
    engine::Ref<engine::GameObject> FailedPanel, WantToModifyPanel;

    void OnEnable() override;
    void Update() override;
    void TimerStart();  // the panel's wiring starts it
    void StopAll();

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine CountDown();
    void EndMatch();
    void WriteSecond();
};

}  // namespace game
