#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Engine;
class SceneBuilder;

using SceneBuildFn = std::function<void(SceneBuilder&)>;

// Scenes by name and build index. A load takes effect at the end of the step that asked
// for it; objects marked to survive keep their state.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    Engine& engine() const { return engine_; }

    void Register(std::string name, int buildIndex, SceneBuildFn build);
    bool Has(std::string_view name) const;
    std::string NameOf(int buildIndex) const;
    std::vector<std::string> Names() const;  // by build index

    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    AsyncOperationPtr LoadSceneAsync(std::string_view name);
    // Unloading a scene that is not loaded is harmless.
    void UnloadScene(std::string_view name);

    const std::string& activeSceneName() const { return active_; }
    int activeBuildIndex() const;
    bool loadPending() const { return bool(pending_); }

    // Called after every load with the new scene's name.
    std::vector<std::function<void(const std::string&)>> sceneLoaded;

    void ApplyPending();  // the frame step's last-but-one phase
    void LoadNow(std::string_view name);  // for tests and start-up: builds at once

private:
    struct Entry {
        std::string name;
        int buildIndex;
        SceneBuildFn build;
    };
    const Entry* FindEntry(std::string_view name) const;

    Engine& engine_;
    std::vector<Entry> entries_;
    std::string active_;
    struct Pending {
        std::string name;
        AsyncOperationPtr operation;
    };
    std::unique_ptr<Pending> pending_;
};

}  // namespace engine
