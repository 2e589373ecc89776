#pragma once
#include "engine/GameObject.h"
#include "engine/SceneBuilder.h"
#include "engine/ui/Text.h"

namespace game {

class Checker;
class DecorationController;

// The panels every decoration scene carries, built on the scene's canvas, hidden. The cake
// and the card bind their own close handlers on what these return.

// The level-complete panel, with its bonus bar, its chest room and the Congo panel.
engine::GameObject* BuildLevelCompletePanel(engine::SceneBuilder& s, engine::GameObject* canvas);

// The not-enough-coins panel: a coins video (`grant` on its AddCoinsAsReward), and a close
// that returns to the lock's open by `reopen` on `checker` (null: the close only hides it).
engine::GameObject* BuildNeedMoreCoinsPanel(engine::SceneBuilder& s, engine::GameObject* canvas, Checker& checker,
                                            const char* reopen, const char* grant = "CoinsAdd");

// The coin-lock panel (its entrance animation, buy and cross by handler name on `checker`).
engine::GameObject* BuildCoinLockPanel(engine::SceneBuilder& s, engine::GameObject* canvas, Checker& checker,
                                       const char* buy, const char* cross);

// The video-unlock panel: watch for the lock it was opened for, cross by name on `checker`.
engine::GameObject* BuildVideoLockPanel(engine::SceneBuilder& s, engine::GameObject* canvas, Checker& checker,
                                        const char* cross);

// The exit button and its question: yes `Back`, no `StayBtn_Pressed`.
engine::GameObject* BuildDecorationExit(engine::SceneBuilder& s, engine::GameObject* canvas,
                                        DecorationController& game);

// The scene's services every decoration game carries: the coin flight's "GamesDetector"
// (flying `coinName` copies), "adsmanager" and the analytics reporter.
void BuildDecorationServices(engine::SceneBuilder& s, DecorationController& game, const char* coinName);

// A coin bar at `position` on `parent`: the coin, the word "Coins" and the count's text,
// returned through `count`.
engine::GameObject* BuildCoinBar(engine::SceneBuilder& s, engine::GameObject* parent, const char* name,
                                 engine::Vec2 position, const char* countName, engine::Ref<engine::Text>& count);

// A modal panel: full screen, taking every press, with a dialog box of `size` in its middle.
engine::GameObject* ModalDialog(engine::SceneBuilder& s, engine::GameObject* canvas, const char* name,
                                engine::Vec2 size, engine::GameObject** box);

}  // namespace game
