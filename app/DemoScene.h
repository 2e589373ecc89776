#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class SceneManager;
class Text;
}  // namespace engine

namespace app {

// The scene "Demo": a canvas with a button whose click changes a text, a routine counting
// whole seconds of game time, and a delayed call that shows a banner after one second.
// Objects a script can reach: "Canvas/PlayButton" (its label "Canvas/PlayButton/Label"),
// "Canvas/Status", "Canvas/Clock", "Canvas/Banner".
class DemoController final : public engine::Behaviour {
public:
    // Set by the scene builder.
    engine::Ref<engine::Text> status;
    engine::Ref<engine::Text> clock;
    engine::Ref<engine::GameObject> banner;

    int taps = 0;
    int seconds = 0;

    void Start() override;
    void OnPlayTapped();  // the button's click
    void ShowBanner();    // a delayed call by name

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine CountSeconds();
};

inline constexpr const char* kDemoSceneName = "Demo";
inline constexpr int kDemoBuildIndex = 100;

void RegisterDemoScene(engine::SceneManager& scenes);

}  // namespace app
