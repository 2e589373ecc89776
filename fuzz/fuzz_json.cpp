// Text from outside read as JSON: the typed record reader, the overwrite and the generic
// reader with its writer. Whatever comes in, nothing crashes and a parsed value writes out
// and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/json/Json.h"

namespace {

// The fixed int base lets the enum hold any int, so a number other than 0 or 1 can be stored in it
// without undefined behaviour.
enum class Kind : int { A = 0, B = 1 };

struct Inner {
    int AdType = 0;
    std::string AdUnitId;
    static constexpr auto JsonFields() {
        return std::tuple{platform::Field("AdType", &Inner::AdType), platform::Field("AdUnitId", &Inner::AdUnitId)};
    }
};

// Covers scalars of several widths, an enum, text, lists, and a nested record both alone (banner)
// and in a list (units), so one input can reach each of those conversions.
struct Record {
    bool flag = true;
    int number = 30;
    int64_t wide = 0;
    uint8_t small = 0;
    float ratio = 0.15f;
    double precise = 0;
    std::string text;
    Kind kind = Kind::A;
    std::vector<std::string> names;
    std::vector<int> numbers;
    std::vector<Inner> units;
    Inner banner;
    static constexpr auto JsonFields() {
        using platform::Field;
        return std::tuple{Field("flag", &Record::flag),       Field("number", &Record::number),
                          Field("wide", &Record::wide),       Field("small", &Record::small),
                          Field("ratio", &Record::ratio),     Field("precise", &Record::precise),
                          Field("text", &Record::text),       Field("kind", &Record::kind),
                          Field("names", &Record::names),     Field("numbers", &Record::numbers),
                          Field("units", &Record::units),     Field("banner", &Record::banner)};
    }
};

// The lambda runs while the program's statics are initialised, before the first input, so the echo
// goes off once instead of on every call.
bool quiet = [] {
    engine::Log::SetEcho(false);
    return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto record = platform::TryFromJson<Record>(text);
    Record live;
    // Runs on a default record even when the typed reader refused the text, since the overwrite
    // has to cope with bad input by itself.
    platform::FromJsonOverwrite(text, live);
    if (record) {
        // Record has no equality operator, so the two records are compared through the text they
        // write.
        auto again = platform::TryFromJson<Record>(platform::ToJson(*record));
        if (!again || platform::ToJson(*again) != platform::ToJson(*record)) std::abort();
    }
    // The generic reader is tried on the same bytes whatever became of the record. Text that is
    // not JSON gives no value and passes.
    if (auto value = platform::ParseJson(text)) {
        auto back = platform::ParseJson(platform::WriteJson(*value));
        if (!back || *back != *value) std::abort();
    }
    return 0;
}
