#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace uitest {

// A canvas at the default screen (1080 x 1920, so reference pixels are screen pixels and
// the canvas centre is (540, 960)), buttons that note their clicks, and taps through the
// event system.
class UiFixture : public ::testing::Test {
protected:
    engine::Engine e;
    engine::SceneBuilder s{e};
    engine::GameObject* canvas = s.Canvas("Canvas");
    std::vector<std::string> clicks;

    engine::EventSystem& ev() { return e.events(); }

    engine::GameObject* NotingButton(engine::GameObject* parent, std::string name, engine::Vec2 at,
                                     engine::Vec2 size) {
        engine::GameObject* b = s.Button(parent, name, at, size);
        b->GetComponent<engine::Button>()->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }

    static constexpr engine::Vec2 kCentre{540, 960};

    void Tap(engine::Vec2 at) {
        ev().QueuePointerDown(at);
        ev().QueuePointerUp(at);
        e.Step();
    }
    void Tap(const engine::GameObject* go) { Tap(ev().ScreenPositionOf(*go)); }

    std::string Selected() {
        engine::GameObject* go = ev().currentSelectedGameObject();
        return go ? go->name : "";
    }
};

}  // namespace uitest
