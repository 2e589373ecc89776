/*
 * Starts the platform services twice on one data folder and checks that the first run makes its
 * parts the current ones and that a preference set in it is found by the second.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Screen.h"
#include "platform/PlatformServices.h"
#include "platform/TempDir.h"

namespace {

TEST(PlatformServices, BringUpTheStoreInTheDataFolderAndMakeEverythingCurrent) {
    engine::Log::SetEcho(false);
    TempDir dir;
    const platform::PlatformOptions options{.dataDir = dir / "data"};
    {
        // This scope is the first launch. At its end the services go before the engine they were
        // built on, and both are gone before the next pair opens the same folder.
        engine::Engine e;
        platform::PlatformServices p(e, options);
        EXPECT_EQ(&platform::Device::Current(), &p.device);
        EXPECT_EQ(platform::WebClient::Current(), &p.web);
        EXPECT_EQ(platform::DataFolder::Current().persistentDataPath(), (dir / "data/files").string());
        p.device.SetScreenSize(768, 1024);
        EXPECT_EQ(engine::Screen::width(), 768);
        EXPECT_EQ(engine::Screen::height(), 1024);
        engine::Prefs::SetInt("TotalCoins", 9);
        e.Step();
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "data/prefs.db"));
    engine::Engine e;
    platform::PlatformServices p(e, options);
    EXPECT_EQ(engine::Prefs::GetInt("TotalCoins"), 9);
    engine::Log::SetEcho(true);
}

}  // namespace
