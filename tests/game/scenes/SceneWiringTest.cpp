// Every scene of the table, built as a load builds it: each behaviour's declared scene-set
// references must be set, but for the omissions listed here with their reason.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "tests/game/frontend/FrontFixture.h"
#include "game/scenes/ContestScene.h"

namespace game::testing {
namespace {

// One permitted gap, identified by scene, behaviour and field together. The reason is for readers;
// the lookup does not use it.
struct Omission {
    std::string_view scene;
    std::string_view behaviour;  // the class's readable name
    std::string_view field;
    std::string_view reason;
};

// A scene that leaves a declared reference empty on purpose says so here.
const std::vector<Omission> kOmissions = {
    {"Invitation card", "game::CoinsGeneratorCustom", "gamecotroler",
     "a decoration scene has no match controller: its coin fly aims at the scene's CoinBarPos by event name"},
    {"BouquetDecoration", "game::CoinsGeneratorCustom", "gamecotroler",
     "a decoration scene has no match controller: its coin fly aims at the scene's CoinBarPos by event name"},
    {"Cakedecoration", "game::CoinsGeneratorCustom", "gamecotroler",
     "a decoration scene has no match controller: its coin fly aims at the scene's CoinBarPos by event name"},
};

// All three names must match exactly, so an exemption covers one field of one behaviour in one
// scene. The same field left empty elsewhere is still reported.
bool Omitted(std::string_view scene, std::string_view behaviour, std::string_view field) {
    for (const Omission& o : kOmissions)
        if (o.scene == scene && o.behaviour == behaviour && o.field == field) return true;
    return false;
}

// Walks up the parents and puts each name in front, so a button in a panel on a canvas reads
// \"Canvas/Panel/Button\". This lets a failure point to one object among several with the same
// behaviour.
std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name;
    for (auto* p = go.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// Relies on each behaviour to declare its own required references, so a field that is not declared
// there is not checked here.
std::vector<std::string> UnsetIn(engine::Engine& e, std::string_view scene) {
    std::vector<std::string> unset;
    for (auto* b : e.FindObjectsOfType<engine::Behaviour>(true)) {
        std::string type = b->TypeName();
        for (const engine::RequiredRef& ref : b->RequiredRefs())
            if (!ref.set && !Omitted(scene, type, ref.name))
                unset.push_back(PathOf(*b->gameObject()) + " " + type + "." + std::string(ref.name));
    }
    return unset;
}

// The contest scene is added by hand after the table's entries, so that it is checked like the
// others.
std::vector<std::string> EveryScene() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : SceneTable()) names.emplace_back(entry.name);
    names.emplace_back(kContestSceneName);
    return names;
}

class SceneWiring : public FrontFixture {};

TEST_F(SceneWiring, EverySceneSetsTheReferencesItsBehavioursNeed) {
    for (const std::string& scene : EveryScene()) {
        Load(scene);
        // ADD_FAILURE does not stop the test, so one run reports every unset reference in every
        // scene, not just the first.
        for (const std::string& missing : UnsetIn(engine(), scene))
            ADD_FAILURE() << "scene \"" << scene << "\" leaves unset: " << missing;
    }
}

}  // namespace
}  // namespace game::testing
