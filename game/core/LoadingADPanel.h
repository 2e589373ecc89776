#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace game {

// A three-second countdown shown before an interstitial, only when one is ready.
class LoadingADPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> loadingAdText;
    static inline engine::Ref<LoadingADPanel> instance;

    void Awake() override { instance = this; }
    void LoadingPanel(const std::string& placement);

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine Countdown(std::string placement);
    void Show(const char* text);
};

// A medium rectangle for as long as the panel carrying one of these is up.
class BigBannerExit : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

class BigBannerLoading : public BigBannerExit {};

}  // namespace game
