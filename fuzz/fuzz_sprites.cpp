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
#include "fuzz/FuzzFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = fuzzsupport::MakeFuzzFolder("sorvenna-fuzz-sprites");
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
