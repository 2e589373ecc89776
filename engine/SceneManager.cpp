/*
 * Keeps a table of named scene builders and swaps the running scene for one of them. LoadScene and
 * LoadSceneAsync check the name and fill the single pending_ slot, so a later request replaces an
 * earlier one. ApplyPending empties that slot and hands the name to LoadNow, which destroys the
 * old scene's objects, runs the builder and then tells the sceneLoaded callbacks.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

void SceneManager::Register(std::string name, int buildIndex, SceneBuildFn build) {
    for (auto& e : entries_)
        if (e.name == name) {
            // A known name is overwritten in place, so names stay unique and the entry keeps its
            // position.
            e.buildIndex = buildIndex;
            e.build = std::move(build);
            return;
        }
    entries_.push_back({std::move(name), buildIndex, std::move(build)});
}

const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

bool SceneManager::Has(std::string_view name) const { return FindEntry(name) != nullptr; }

std::string SceneManager::NameOf(int buildIndex) const {
    for (auto& e : entries_)
        if (e.buildIndex == buildIndex) return e.name;
    // LoadScene(int) takes the empty name as "no such index".
    return {};
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<const Entry*> sorted;
    for (auto& e : entries_) sorted.push_back(&e);
    // Sorting pointers leaves entries_ in registration order; scenes with equal indices keep that
    // order here too.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->buildIndex < b->buildIndex; });
    std::vector<std::string> names;
    for (auto* e : sorted) names.push_back(e->name);
    return names;
}

int SceneManager::activeBuildIndex() const {
    auto* e = FindEntry(active_);
    return e ? e->buildIndex : -1;
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!FindEntry(name)) {
        Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build settings", name);
        return false;
    }
    pending_ = std::make_unique<Pending>(Pending{std::string(name), nullptr});
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    std::string name = NameOf(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index {} couldn't be loaded: no such index", buildIndex);
        return false;
    }
    return LoadScene(name);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!FindEntry(name)) {
        Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build settings", name);
        // Already done, so a caller waiting on the operation is released although nothing will
        // load.
        op->isDone = true;
        return op;
    }
    pending_ = std::make_unique<Pending>(Pending{std::string(name), op});
    return op;
}

void SceneManager::UnloadScene(std::string_view name) {
    if (name != active_) return;  // not loaded: nothing to do
    engine_.DestroySceneObjects();
    active_.clear();
}

void SceneManager::ApplyPending() {
    if (!pending_) return;
    if (auto& op = pending_->operation) {
        // An asynchronous load climbs to 0.9, then waits there until activation is allowed.
        if (op->progress < 0.9f) {
            // From 0, three calls give 0.3, 0.6 and 0.9; the fourth is the first that can load.
            op->progress = std::min(0.9f, op->progress + 0.3f);
            return;
        }
        if (!op->allowSceneActivation) return;
    }
    // Taken out of the slot first, so a load requested by the builder or a callback is kept for
    // the next call.
    auto pending = std::move(pending_);
    LoadNow(pending->name);
    if (pending->operation) {
        // LoadNow catches standard exceptions from the builder, so the operation completes after a
        // failed build too.
        pending->operation->progress = 1.0f;
        pending->operation->isDone = true;
    }
}

void SceneManager::LoadNow(std::string_view name) {
    const Entry* entry = FindEntry(name);
    if (!entry) {
        Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build settings", name);
        return;
    }
    engine_.DestroySceneObjects();
    engine_.SetActiveSceneHandle(engine_.activeSceneHandle() + 1);
    // Set before the build, so code run by the builder already reads the new scene's name.
    active_ = entry->name;
    Log::Debug("Loading scene '{}'", active_);
    {
        Engine::Batch batch(engine_);
        SceneBuilder builder(engine_);
        try {
            entry->build(builder);
        } catch (const std::exception& e) {
            Log::Error("Building scene '{}' failed: {}", active_, e.what());  // what was built stays
        }
    }
    // The batch has ended by now. A callback must not add to or remove from this list while it is
    // being walked.
    for (auto& cb : sceneLoaded) {
        try {
            cb(active_);
        } catch (const std::exception& e) {
            Log::Error("Exception in a scene-loaded callback: {}", e.what());
        }
    }
}

}  // namespace engine
