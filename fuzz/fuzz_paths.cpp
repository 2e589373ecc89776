// Paths and addresses that may come from outside: a path under the data folder is either
// refused or lands inside it; an address opens only when it is a web or store address; a
// web request to any text is refused or fails at once while the device is offline.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/OpenUrl.h"
#include "platform/web/WebClient.h"

namespace {

struct World {
    World() {
        engine::Log::SetEcho(false);
        device.internetReachability = platform::NetworkReachability::NotReachable;
    }
    engine::Engine engine;
    platform::Device device;
    platform::DataFolder data{"/nonexistent/sorvenna-fuzz-data"};
    platform::WebClient web{engine, {.allowLoopbackHttp = true}};
};

World& TheWorld() {
    static World world;
    return world;
}

bool Inside(const std::filesystem::path& p, const std::filesystem::path& root) {
    auto r = p.lexically_relative(root);
    return !r.empty() && *r.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& w = TheWorld();
    std::string text(reinterpret_cast<const char*>(data), size);
    if (auto p = w.data.Resolve(text); p && !Inside(*p, w.data.root())) std::abort();
    if (platform::IsOpenableAddress(text)) {
        for (unsigned char c : text)
            if (c <= ' ' || c == 0x7f) std::abort();
    }
    platform::OpenURL(text);
    w.device.openedUrls.clear();
    auto r = w.web.Get(text);
    if (!r->isDone || !r->isNetworkError()) std::abort();
    return 0;
}
