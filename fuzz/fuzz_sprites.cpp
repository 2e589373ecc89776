// A sprite catalogue as it may be found in the assets: every sprite it gives has a size a
// picture can have (finite, 0 to 65536 pixels a side), whatever the file holds.
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        engine::Log::SetEcho(false);
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "sorvenna-fuzz-sprites-XXXXXX").string();
        fs::path made(mkdtemp(pattern.data()));
        std::atexit([] {
            std::error_code e;
            fs::remove_all(Folder(), e);
        });
        return made;
    }();
    return folder;
}

bool Sane(float side) { return std::isfinite(side) && side >= 0 && side <= 65536; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Engine engine;
    std::ofstream(Folder() / "sprites.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    engine::Resources& resources = engine.resources();
    resources.SetRoot(Folder());
    auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_object())
        for (auto& [name, ignored] : doc.items())
            if (auto sprite = resources.FindSprite(name))
                if (!Sane(sprite->nativeSize.x) || !Sane(sprite->nativeSize.y)) std::abort();
    resources.FindSprite("bag/On");
    return 0;
}
