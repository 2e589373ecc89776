// The opponent-names list from outside: read as the list, and applied by the contest's
// controller as its built-in copy and as the stored copy it falls back to. A list that reads
// writes out and reads back the same; nothing crashes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstant.h"
#include "game/core/MultiplayerOpenentSelectionControler.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/json/Json.h"

namespace {

// Adds a field list to the plain names type so that ToJson can write what ParseNames read. The
// keys must match the ones ParseNames looks up, odd spelling included, or a field would be lost on
// the way back.
struct NamesRecord : game::Names {
    static constexpr auto JsonFields() {
        using N = game::Names;
        return std::tuple{platform::Field("version", &N::version),
                          platform::Field("IndianBoysNames", &N::IndianBoysNames),
                          platform::Field("IndianGirlsNames", &N::IndianGirlsNames),
                          platform::Field("IndianSurNames", &N::IndianSurNames),
                          platform::Field("PakistaniBoysName", &N::PakistaniBoysName),
                          platform::Field("PakistaniGirlsName", &N::PakistaniGirlsName),
                          platform::Field("PakistaniSurNames", &N::PakistaniSurNames),
                          platform::Field("WestranBoysName", &N::WestranBoysName),
                          platform::Field("WestranGirlsName", &N::WestranGirlsName)};
    }
};

struct World {
    World() {
        engine::Log::SetEcho(false);
        // Members are built before this body runs, so the device exists here and reports no
        // network from the first input on.
        device.internetReachability = platform::NetworkReachability::NotReachable;
    }
    engine::Engine engine;
    platform::Device device;
    platform::DataFolder data{"/nonexistent/sorvenna-fuzz-names"};
};

// Built on the first input and shared by all later ones. What an input leaves behind would reach
// the next, so each run clears up its own object.
World& TheWorld() {
    static World world;
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& w = TheWorld();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto names = game::ParseNames(text)) {
        NamesRecord record;
        // Assigns only the base part, because ParseNames gives a Names and not a NamesRecord.
        static_cast<game::Names&>(record) = *names;
        auto again = game::ParseNames(platform::ToJson(record));
        // Compares the first and the last field of the list above as a sample; the lists between
        // them are not checked.
        if (!again || again->version != names->version || again->WestranGirlsName != names->WestranGirlsName) std::abort();
    }
    // The stored copy must be in place before the controller exists, and the built-in copy before
    // the engine steps, so that both are there whenever the controller reads them.
    engine::Prefs::SetString(game::GameConstant::SaveJsonData, text);
    // The static outlives each input, so it is emptied to let the new controller start as the
    // first one.
    game::MultiplayerOpenentSelectionControler::Instance = nullptr;
    auto* go = w.engine.CreateObject("MultiplayerOpenentSelectionControler");
    auto& controller = go->AddComponent<game::MultiplayerOpenentSelectionControler>();
    controller.namesFile = text;
    controller.oponent.oponentdata.resize(3);
    w.engine.Step();
    w.engine.DestroyImmediate(go);
    return 0;
}
