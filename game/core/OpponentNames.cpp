/*
 * Turns the names text into a Names value and holds the address the list is fetched from, which
 * can be replaced at run time.
 */
#include "game/core/OpponentNames.h"

#include <tuple>

#include "engine/Log.h"
#include "platform/json/Json.h"

namespace game {

namespace {
// Ties JSON keys to the members of Names in a derived type, so the header needs no JSON include.
// The keys must match the list's spelling exactly.
struct NamesRecord : Names {
    static constexpr auto JsonFields() {
        return std::tuple{platform::Field("version", &Names::version),
                          platform::Field("IndianBoysNames", &Names::IndianBoysNames),
                          platform::Field("IndianGirlsNames", &Names::IndianGirlsNames),
                          platform::Field("IndianSurNames", &Names::IndianSurNames),
                          platform::Field("PakistaniBoysName", &Names::PakistaniBoysName),
                          platform::Field("PakistaniGirlsName", &Names::PakistaniGirlsName),
                          platform::Field("PakistaniSurNames", &Names::PakistaniSurNames),
                          platform::Field("WestranBoysName", &Names::WestranBoysName),
                          platform::Field("WestranGirlsName", &Names::WestranGirlsName)};
    }
};
}  // namespace

namespace {
const std::string kGameNamesAddress = "https://static.sorvenna.game/opponents/File.txt";
// Copied from the constant above when the program starts, so it has to stay below it.
std::string gNamesAddress = kGameNamesAddress;
}  // namespace

const std::string& NamesListAddress() { return gNamesAddress; }
void SetNamesListAddress(std::string address) { gNamesAddress = address.empty() ? kGameNamesAddress : std::move(address); }

std::optional<Names> ParseNames(std::string_view text) {
    auto value = platform::ParseJson(text, {}, "the names list");
    if (!value) return std::nullopt;
    if (!value->is_object()) {
        engine::Log::Error("The names list is not a JSON object; it is kept as it was");
        return std::nullopt;
    }
    // Starts with empty fields, and the result of ReadRecord is not tested: an object with no
    // known key still counts as a list.
    NamesRecord record;
    platform::ReadRecord(*value, record, "the names list");
    // Moves only the Names part out of the record; the derived type adds no data, so nothing is
    // lost.
    return Names(std::move(record));
}

}  // namespace game
