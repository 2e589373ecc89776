/*
 * Loads the opponent names when the scene starts and draws the opponent's country type and gender
 * on request. With a connection the names are downloaded; if that fails at some stage they come
 * from the text stored by an earlier success, and last from the built-in text. Each source passes
 * through ParseNames, so playerNames is replaced only by a list that parsed. A draw leaves its
 * result in randContryType, randPlyerType and GenderCheck, and CurrentEntry then turns the country
 * type into the scene's data.
 */
#include "game/core/MultiplayerOpenentSelectionControler.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstant.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/web/WebClient.h"

namespace game {

// Instance is taken only while no other controller holds it. Offline, the built-in list is read at
// once: the stored copy is not consulted and no identity is drawn here.
void MultiplayerOpenentSelectionControler::Start() {
    const std::string data = platform::DataFolder::Current().persistentDataPath();
    directoryPath = data + "/../Sorvenna DressUp/";
    savePath = data + "/../Sorvenna DressUp/File.txt";
    GenderCheck = false;
    if (!Instance) Instance = this;
    if (!platform::Device::Current().internetReachable()) {
        ReadAllNames();
        return;
    }
    StartCoroutine(DownloadNames());
    engine::Log::Debug("1*********************************");
}

// The folder is made before the request so that KeepDownloaded has somewhere to write. Until the
// request ends the scene runs on with whatever playerNames holds.
engine::Routine MultiplayerOpenentSelectionControler::DownloadNames() {
    if (!platform::Files::DirectoryExists(directoryPath)) platform::Files::CreateDirectory(directoryPath);
    auto request = platform::WebGet(Path);
    co_await engine::WaitForOperation{request};
    if (!request->succeeded()) {
        engine::Log::Debug("{}", request->error);
        FallBackToKeptNames();
        co_return;
    }
    if (KeepDownloaded(request->text)) ShowCharecterInGame();
    else FallBackToKeptNames();
}

// Online but without a usable download: the list stored by an earlier visit, else the
// built-in copy, so the scene never runs with no names at all.
void MultiplayerOpenentSelectionControler::FallBackToKeptNames() {
    const std::string stored = engine::Prefs::GetString(GameConstant::SaveJsonData);
    if (!stored.empty())
        if (auto names = ParseNames(stored)) {
            engine::Log::Warning("The names list could not be downloaded; the stored copy is used");
            playerNames = std::move(*names);
            return;
        }
    engine::Log::Warning("The names list could not be downloaded; the built-in copy is used");
    ReadAllNames();
}

// Only a list that parses is written: a damaged download must not replace the last good copy.
bool MultiplayerOpenentSelectionControler::KeepDownloaded(const std::string& text) {
    // Parsing comes before both writes, and the file before the store. A failed file write
    // therefore leaves the older stored text in place, and the caller falls back to that even
    // though this download parsed.
    auto names = ParseNames(text);
    if (!names) return false;
    if (!platform::Files::WriteAllText(savePath, text)) {
        engine::Log::Error("The names list could not be written to {}", savePath);
        return false;
    }
    engine::Log::Debug(" Data Is:  {}", text);
    engine::Log::Debug("DONE Download");
    Getdata = text;
    engine::Prefs::SetString(GameConstant::SaveJsonData, text);
    if (auto parsed = platform::ParseJson(text, {}, "the names list")) jsonSheetData = std::move(*parsed);
    // The names are taken from what the store hands back; the list parsed at the top serves only
    // if that text does not parse.
    const std::string stored = engine::Prefs::GetString(GameConstant::SaveJsonData, text);
    if (auto again = ParseNames(stored)) playerNames = std::move(*again);
    else playerNames = std::move(*names);
    return true;
}

void MultiplayerOpenentSelectionControler::ReadAllNames() {
    if (auto names = ParseNames(namesFile)) playerNames = std::move(*names);
}

void MultiplayerOpenentSelectionControler::ShowCharecterInGame() {
    auto& random = engine().random();
    // The upper bound is exclusive, so t is 0 to 29: 11 values give type 0, 10 give type 1 and 9
    // give type 2. With t = 14 the type is 1, and a gender draw of 4 then means a boy; the same 4
    // in type 0 means a girl.
    const int t = random.Range(0, 30);
    engine::Log::Debug("tempNm={}", t);
    randContryType = CountryTypeFor(t);
    randPlyerType = random.Range(1, 10);
    GenderCheck = IsBoyFor(randContryType, randPlyerType);
}

// The pointer leads into oponent.oponentdata, so it holds only as long as that vector is not
// changed. The range check matters because the draw can give 2 whatever number of countries the
// scene has set.
const OponentData* MultiplayerOpenentSelectionControler::CurrentEntry() const {
    if (randContryType >= 0 && randContryType < int(oponent.oponentdata.size()))
        return &oponent.oponentdata[size_t(randContryType)];
    engine::Log::Error("The scene gives {} opponent countries; country {} is missing", oponent.oponentdata.size(),
                       randContryType);
    return nullptr;
}

const engine::MethodTable& MultiplayerOpenentSelectionControler::Methods() const {
    static const engine::MethodTableOf<MultiplayerOpenentSelectionControler> table{
        {"ShowCharecterInGame", &MultiplayerOpenentSelectionControler::ShowCharecterInGame},
        {"ReadAllNames", &MultiplayerOpenentSelectionControler::ReadAllNames},
        {"WriteData", &MultiplayerOpenentSelectionControler::WriteData},
    };
    return table;
}

}  // namespace game
