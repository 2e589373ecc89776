#pragma once
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"

// An engine at the fixed 1/60 step with one object to move; log lines are captured.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        engine::Log::SetEcho(false);
        engine::Log::StartCapture();
    }
    void Frames(int n) { e.RunFrames(n); }
    float X() const { return go->transform.localPosition.x; }
    float Y() const { return go->transform.localPosition.y; }

    engine::Engine e;
    engine::GameObject* go = e.CreateObject("Mover");
};
