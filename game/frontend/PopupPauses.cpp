/*
 * Stops and restarts the game through the global time scale, 0 for stopped and 1 for running. That
 * scale is one shared value, not a count of open pop-ups: the last call wins, and disabling either
 * kind of panel sets it to 1.
 */
#include "game/frontend/PopupPauses.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"

namespace game {

using engine::Time;

void popupopen::OnEnable() {
    // The match is on the object's exact name, spelling included; renaming that object would make
    // it pause too.
    if (gameObject()->name != "UnlcokpanelDressItems") Time::SetTimeScale(0);
}
void popupopen::OnDisable() { Time::SetTimeScale(1); }
void popupopen::DisablePop() { Time::SetTimeScale(1); }
void popupopen::TimeStop() { Time::SetTimeScale(0); }

const engine::MethodTable& popupopen::Methods() const {
    static const engine::MethodTableOf<popupopen> table{{"DisablePop", &popupopen::DisablePop},
                                                        {"TimeStop", &popupopen::TimeStop}};
    return table;
}

void UnlockPanelOpen::OnDisable() { Time::SetTimeScale(1); }
void UnlockPanelOpen::TimeStop() { Time::SetTimeScale(0); }

const engine::MethodTable& UnlockPanelOpen::Methods() const {
    static const engine::MethodTableOf<UnlockPanelOpen> table{{"TimeStop", &UnlockPanelOpen::TimeStop}};
    return table;
}

}  // namespace game
