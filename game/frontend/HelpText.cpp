/*
 * Hands a help message to a writer, which stores the target, the text and a pace of 0.1 per
 * character.
 */
#include "game/frontend/HelpText.h"

#include "engine/MethodTable.h"

namespace game {

void Text_Writer::AddToWriter(engine::GameObject* text, std::string toWrite, float perCharacter) {
    uiText = text;
    textTowrite = std::move(toWrite);
    timePerCharcater = perCharacter;
    // A new text starts at its first character, however far the last one got.
    characterIndex = 0;
}

void Ui_Assistant::OnCheckStartText() {
    if (Text_Writer) Text_Writer->AddToWriter(MessageText.Get(), Display_Text, 0.1f);
}

const engine::MethodTable& Ui_Assistant::Methods() const {
    static const engine::MethodTableOf<Ui_Assistant> table{{"OnCheckStartText", &Ui_Assistant::OnCheckStartText}};
    return table;
}

}  // namespace game
