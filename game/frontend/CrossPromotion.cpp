/*
 * Shows one promotion image a screen and opens outside pages from two kinds of button. The image
 * number is static, so each new screen carries on from the last one's turn.
 */
#include "game/frontend/CrossPromotion.h"

#include "engine/Log.h"
#include "game/frontend/Links.h"
#include "platform/OpenUrl.h"

namespace game {

// The string must match the name listed in Methods(), spelling included.
void CrossPromotionImages::Start() { Invoke("CrossPeomotionObj_True", 0.01); }

void CrossPromotionImages::CrossPeomotionObj_True() {
    // The number moves before it is used, so a fresh process shows image 1, then 2, then 0. It
    // stays moved when the slot is empty, and the next screen tries the one after.
    num = num + 1 >= 3 ? 0 : num + 1;
    if (size_t(num) >= CPImages.size() || !CPImages[size_t(num)]) {
        engine::Log::Error("No promotion image {} on this screen", num);
        return;
    }
    CPImages[size_t(num)]->SetActive(true);
}

const engine::MethodTable& CrossPromotionImages::Methods() const {
    static const engine::MethodTableOf<CrossPromotionImages> table{
        {"CrossPeomotionObj_True", &CrossPromotionImages::CrossPeomotionObj_True}};
    return table;
}

void CrossPromotionObj::CrossPromtionInvoke() {
    platform::OpenURL(url);
    engine::Log::Debug("Goto The URL");
}

const engine::MethodTable& CrossPromotionObj::Methods() const {
    static const engine::MethodTableOf<CrossPromotionObj> table{
        {"CrossPromtionInvoke", &CrossPromotionObj::CrossPromtionInvoke}};
    return table;
}

void WithOutNetObj::MoreGames() { platform::OpenURL(links::DeveloperPage); }

const engine::MethodTable& WithOutNetObj::Methods() const {
    static const engine::MethodTableOf<WithOutNetObj> table{{"MoreGames", &WithOutNetObj::MoreGames}};
    return table;
}

}  // namespace game
