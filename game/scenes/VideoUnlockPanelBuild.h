#pragma once
#include <string>

namespace engine {
class GameObject;
class SceneBuilder;
class Text;
}  // namespace engine

namespace game {

class VideoUnlockPanel;

// A video-unlock panel, switched off, on `parent`: its points text `pointsName`, a watch
// button "WatchVideoBtn" and a cross "VideoUnlockCrossBtn".
VideoUnlockPanel& BuildVideoUnlockPanel(engine::SceneBuilder& s, engine::GameObject* parent, std::string name,
                                        std::string pointsName);

// The points text of a panel built so.
engine::Text* VideoUnlockPoints(VideoUnlockPanel& panel);

}  // namespace game
