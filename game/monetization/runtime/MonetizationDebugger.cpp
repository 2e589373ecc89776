/*
 * Builds a short-lived invisible button and counts its presses until the logs switch is turned on.
 * Awake computes the button's area, which Start needs to place it.
 */
#include "game/monetization/runtime/MonetizationDebugger.h"

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "game/monetization/runtime/MonetizationConstants.h"

namespace game::monetization {

MonetizationDebugger& MonetizationDebugger::Create() {
    return engine::Engine::Current().CreateObject("MonetizationDebugger")->AddComponent<MonetizationDebugger>();
}

void MonetizationDebugger::Awake() {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    // On a 1080 x 1920 screen with the default fractions: left edge 0.8 * 1080 = 864, bottom 0,
    // size 216 x 480.
    rect_ = {(1 - width) * w, 0, width * w, height * h};
}

void MonetizationDebugger::Start() {
    engine::SceneBuilder s(engine::Engine::Current());
    auto* canvas = s.Canvas("MonetizationDebuggerCanvas", 32767);
    canvas->SetParent(gameObject(), false);
    auto* button = s.HiddenButton(canvas, "Use Logs", rect_);
    engine::Ref<MonetizationDebugger> self(this);
    button->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (auto* d = self.Get()) d->OnUseLogsPressed();
    });
    engine::Engine::Current().Destroy(gameObject(), 10);
}

void MonetizationDebugger::OnUseLogsPressed() {
    // Equality, not a threshold: the sixth and later presses do not store the switch or show the
    // toast again.
    if (++logsCount != 5) return;
    MonetizationConstants::EnableLogs();
    engine::Log::SetDebugEnabled(true);
}

}  // namespace game::monetization
