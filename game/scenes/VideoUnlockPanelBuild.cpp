// The video-unlock panel's scene data, shared by the contest and the decoration scenes.
#include "game/scenes/VideoUnlockPanelBuild.h"

#include "engine/GameObject.h"
#include "engine/SceneBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/VideoUnlockPanel.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/SceneLabels.h"

namespace game {

// Creates the children in a fixed order that VideoUnlockPoints relies on, and returns the
// behaviour, from which the panel object can be reached.
VideoUnlockPanel& BuildVideoUnlockPanel(engine::SceneBuilder& s, engine::GameObject* parent, std::string name,
                                        std::string pointsName) {
    engine::GameObject* panel = s.Panel(parent, std::move(name), {0, 0}, {1080, 1920}, SceneSprite("ui/panel_dim", {1080, 1920}));
    auto& behaviour = panel->AddComponent<VideoUnlockPanel>();
    s.Text(panel, "VideoUnlockTitle", {0, 620}, {600, 80}, "Unlock with a video");
    s.Image(panel, "VideoUnlockFrame", {0, 200}, {340, 400}, SceneSprite("ui/unlock_frame", {340, 400}));
    // Must stay the third child: VideoUnlockPoints takes index 2, after the title at 0 and the
    // frame at 1. Put new children after it.
    s.Text(panel, std::move(pointsName), {0, -50}, {300, 60}, "");
    engine::GameObject* watch = s.Button(panel, "WatchVideoBtn", {0, -300}, {360, 120}, SceneSprite("ui/watch_video", {360, 120}));
    s.OnClick(watch, behaviour, "Watch");
    engine::GameObject* cross = s.Button(panel, "VideoUnlockCrossBtn", {420, 620}, {100, 100}, SceneSprite("ui/close", {100, 100}));
    s.OnClick(cross, behaviour, "Cross");
    Label(s, cross, "Close", 28);
    behaviour.WatchBtn = watch;
    behaviour.CrossBtn = cross;
    panel->SetActive(false);
    return behaviour;
}

// Finds the text by position, as its object name is whatever the builder's caller passed as
// `pointsName`. A null child gives null, so check the result before use.
engine::Text* VideoUnlockPoints(VideoUnlockPanel& panel) {
    engine::GameObject* go = panel.gameObject()->GetChild(2);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

}  // namespace game
