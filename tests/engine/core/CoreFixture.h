#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace coretest {

// What happened, in order, as "object.Callback" lines.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// A behaviour that writes each callback it hears to a journal, then runs the hook set for
// that callback (if any). Hooks set inside an Engine::Batch are in place before Awake.
class Probe : public engine::Behaviour {
public:
    explicit Probe(Journal* j = nullptr) : journal(j) {}

    Journal* journal;
    std::map<std::string, std::function<void(Probe&)>> hooks;
    int ticks = 0;

    void On(const std::string& callback, std::function<void(Probe&)> hook) { hooks[callback] = std::move(hook); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "OnApplicationFocus(true)" : "OnApplicationFocus(false)"); }

    // Operations reachable by name.
    void Tick() {
        ++ticks;
        Note("Tick");
    }
    void Tock() { Note("Tock"); }
    void Boom() { Note("Boom"); }
    void Count(int n) { Note(("Count(" + std::to_string(n) + ")").c_str()); }
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTableOf<Probe> table{
            {"Tick", &Probe::Tick}, {"Tock", &Probe::Tock}, {"Boom", &Probe::Boom}, {"Count", &Probe::Count}};
        return table;
    }

    void Note(const char* what) {
        if (journal) journal->Add(gameObject()->name + "." + what);
        if (auto it = hooks.find(what); it != hooks.end()) it->second(*this);
    }
};

class CoreTest : public ::testing::Test {
protected:
    CoreTest() {
        engine::Log::SetEcho(false);
        engine::Log::StartCapture();
    }
    ~CoreTest() override { engine::Log::SetEcho(true); }

    engine::GameObject* Make(std::string name, engine::GameObject* parent = nullptr) {
        return e.CreateObject(std::move(name), parent);
    }
    // A new object carrying a probe.
    Probe& MakeProbe(std::string name, engine::GameObject* parent = nullptr) {
        return Make(std::move(name), parent)->AddComponent<Probe>(&journal);
    }
    Probe& AddProbe(engine::GameObject* go) { return go->AddComponent<Probe>(&journal); }

    static bool Logged(std::string_view fragment) { return engine::Log::Contains(fragment, engine::LogLevel::Error); }
    static void ForgetLog() { engine::Log::TakeCaptured(); }

    Journal journal;  // outlives the engine, whose teardown still reports
    engine::Engine e;
};

using Lines = std::vector<std::string>;

// A test name made from a description: "destroy the object" -> "DestroyTheObject".
inline std::string CaseName(std::string_view text) {
    std::string out;
    bool upper = true;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            out += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return out;
}

}  // namespace coretest
