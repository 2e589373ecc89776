// Remote settings from outside: the "AdsSettings" value applied to the live settings and the
// server's file read into values. Text that applies leaves settings that write out and
// apply again to the same; text that does not changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "game/monetization/remote/RemoteConfiguration.h"
#include "platform/services/firebase/FirebaseSim.h"

namespace {
bool quiet = [] {
    engine::Log::SetEcho(false);
    return true;
}();
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    game::monetization::RemoteConfiguration settings;
    const std::string before = settings.ToJson();
    if (!settings.Apply(text)) {
        if (settings.ToJson() != before) std::abort();
    } else {
        game::monetization::RemoteConfiguration again;
        if (!again.Apply(settings.ToJson()) || again.ToJson() != settings.ToJson()) std::abort();
    }
    for (const auto& [key, value] : platform::services::FirebaseSim::ReadServerValues(text)) {
        game::monetization::RemoteConfiguration fromValue;
        fromValue.Apply(value);  // a value is text from outside too
        (void)key;
    }
    return 0;
}
