/*
 * Loads the on or off sprite and writes it to the image of the active object named "sound".
 */
#include "game/frontend/SoundIcon.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"

namespace game {

engine::Sprite BagSoundSprite(bool soundOn) {
    return engine::Engine::Current().resources().LoadSprite(soundOn ? "bag/On" : "bag/Off");
}

void ShowOnSoundObject(const engine::Sprite& sprite) {
    engine::GameObject* go = engine::Engine::Current().Find("sound");
    // A missing object and one without an image both leave this null and end in the log.
    engine::Image* image = go ? go->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::Log::Error("No sound button with an image on this screen");
        return;
    }
    image->sprite = sprite;
}

}  // namespace game
