#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/Rect.h"

namespace game::monetization {

// The hidden switch that turns verbose logs on: an invisible "Use Logs" button over the
// bottom-right corner of the screen; the fifth press enables the logs. Gone 10 s after it
// starts.
class MonetizationDebugger final : public engine::Behaviour {
public:
    int logsCount = 0;
    float width = 0.2f;
    float height = 0.25f;

    // A new scene object "MonetizationDebugger" carrying it.
    static MonetizationDebugger& Create();

    void Awake() override;
    void Start() override;
    void OnUseLogsPressed();

    // Screen pixels, origin lower-left: the bottom-right corner.
    engine::Rect buttonRect() const { return rect_; }

private:
    engine::Rect rect_;
};

}  // namespace game::monetization
