#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/core/OpponentNames.h"
#include "platform/json/Json.h"

namespace game {

// Draws the computer opponent's country type and gender, and loads the names list once per
// contest-scene start: downloaded when online (cached to a file and the store), else the
// built-in copy.
class MultiplayerOpenentSelectionControler : public engine::Behaviour {
public:
    static inline engine::Ref<MultiplayerOpenentSelectionControler> Instance;

    // Scene-set
    std::string namesFile;  // the built-in copy's text
    std::string Path;       // the list's remote address
    OponentDefine oponent;

    int randContryType = 0;
    bool GenderCheck = false;
    int randPlyerType = 0;
    std::string savePath, directoryPath;
    std::string Getdata;
    platform::JsonValue jsonSheetData;
    Names playerNames;

    void Start() override;

    void ShowCharecterInGame();
    void ReadAllNames();
    void WriteData() {}

    // The entry of the drawn country type, or null (logged) when the scene has none.
    const OponentData* CurrentEntry() const;

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine DownloadNames();
    bool KeepDownloaded(const std::string& text);
    void FallBackToKeptNames();
};

}  // namespace game
