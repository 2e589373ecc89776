#pragma once
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The versus intro: title bar, emblem and the two player panels, the progress bars, and the
// choice of this visit's contest event with its glowing card.
class MultiDescriptionPanel : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline engine::Ref<MultiDescriptionPanel> instance;
    static inline int EventNo = 0;

    engine::Ref<engine::Image> MyBar, OtherBar;
    ObjectRef MyPanel, OtherPanel, Vrs, startBtn;
    ObjectRef flowers1, flowers2, flowers3, flowers4;
    ObjectRef BackBg, EventsCard, TitleBar;
    std::array<ObjectRef, 4> GlowCards;                         // GlowCard1..4
    std::array<ObjectRef, 4> VideoBtns;                         // VideoBtn1..4
    engine::Ref<engine::Text> PlayerName;
    engine::Ref<engine::AudioSource> TransitionSound;

    float barvalur = 0.05f;
    float OtherVlue = 0;
    engine::Vec3 TempPosition{};

    void OnEnable() override;
    void Start() override;

    void BarFillingToshow();
    void ChangeEvent();
    void ShowStartBtn();
    void IconBack();
    void ClosePanel();
    void PsOff() { ClosePanel(); }
    void UpDateEvents(int Nois);

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine PanelRoutine();
    engine::Routine FlowerRoutine();
    void ShowPlayerPhoto();
};

}  // namespace game
