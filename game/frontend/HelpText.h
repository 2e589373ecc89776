#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

// Holds a text to type out a character at a time; it has no per-frame step, so it types
// nothing and the help text stays as the scene wrote it.
class Text_Writer final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> uiText;
    std::string textTowrite;
    int characterIndex = 0;
    float timePerCharcater = 0;
    float timer = 0;

    void AddToWriter(engine::GameObject* text, std::string toWrite, float perCharacter);
};

// The help panel's assistant: hands its message to the writer when the panel opens.
class Ui_Assistant final : public engine::Behaviour {
public:
    engine::Ref<::game::Text_Writer> Text_Writer;
    engine::Ref<engine::GameObject> MessageText;
    std::string Display_Text;

    void OnCheckStartText();

    const engine::MethodTable& Methods() const override;
    engine::RequiredRefList RequiredRefs() const override {
        return {{"Text_Writer", Text_Writer}, {"MessageText", MessageText}};
    }
};

}  // namespace game
