// A script from outside, line by line through the driver's parser and commands, on the
// demo scene: whatever comes in, every answer is one JSON line saying ok or not, and no
// more answers come than lines went in.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/DemoScene.h"
#include "app/Driver.h"
#include "app/GameCommands.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace {

struct World {
    World() {
        engine::Log::SetEcho(false);
        app::RegisterDemoScene(engine.scenes());
        engine.scenes().LoadNow(app::kDemoSceneName);
    }
    // A one-second step keeps the longest wait (an hour) to a few thousand steps.
    engine::Engine engine{engine::EngineOptions{.seed = 1, .fixedDt = 1.0}};
};

World& TheWorld() {
    static World world;
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& w = TheWorld();
    app::Driver driver(w.engine, [] {});
    app::AddGameCommands(driver);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    driver.RunScript(in, out);
    size_t lines = 1;
    for (size_t i = 0; i < size; ++i) lines += data[i] == '\n';
    size_t answers = 0;
    std::istringstream back(out.str());
    for (std::string line; std::getline(back, line); ++answers) {
        auto answer = nlohmann::json::parse(line, nullptr, false);
        if (answer.is_discarded() || !answer.is_object() || !answer.contains("ok") || !answer["ok"].is_boolean())
            std::abort();
    }
    if (answers > lines) std::abort();
    return 0;
}
