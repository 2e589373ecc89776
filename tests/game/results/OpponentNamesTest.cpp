// The opponent-names list: downloaded text is parsed before anything is written; a failed
// or damaged download keeps the earlier copy; offline reads the built-in copy only.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "support/LoopbackServer.h"
#include "support/TlsLoopbackServer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstant.h"
#include "game/core/MultiplayerOpenentSelectionControler.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/web/WebClient.h"

namespace game::testing {
namespace {

// Runs the names controller against small servers on this machine and checks which of three copies
// it ends up using: the downloaded one, the stored one or the built-in one. Each test prepares the
// store and file, starts a controller with an address, lets the request finish and then compares
// the file, the store and the parsed names. Sockets run in real time while time-outs follow the
// engine's clock, so waiting and stepping are separate acts. The controller's instance and the
// list address are static and are reset around the tests.
const std::string kEarlier = R"({"version":"1","IndianBoysNames":["Arjun"]})";
// Each copy carries its own version text, so reading playerNames.version is enough to tell which
// source won.
const std::string kValid = R"({"version":"2","WestranGirlsName":["Emma","Olivia"],"PakistaniSurNames":["Khan"]})";
const std::string kBuiltIn = R"({"version":"builtin","IndianGirlsNames":["Priya"]})";

// The process id keeps test programs running side by side apart, and the counter keeps the tests
// within one program apart.
std::filesystem::path FreshRoot() {
    static std::atomic<int> counter{0};
    auto p = std::filesystem::temp_directory_path() /
             ("sorvenna-names-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(p);
    return p;
}

// Member order matters: the folder needs the root, and the client needs the engine and its
// stopwatch. Members are destroyed in reverse, so the client goes before the engine whose clock it
// reads.
struct NamesFixture : ::testing::Test {
    std::filesystem::path root = FreshRoot();
    platform::DataFolder folder{root};
    engine::Engine e{engine::EngineOptions{.seed = 3}};
    platform::Device device;
    testsupport::LoopbackServer server{{
        {"/valid", {"200 OK", kValid}},
        {"/broken", {"200 OK", "{\"version\": [unclosed"}},
        {"/array", {"200 OK", "[\"not\",\"an\",\"object\"]"}},
    }};
    // The half second is counted on the engine's stopwatch, so a request can only time out when a
    // test steps the engine.
    platform::WebClient client{e, {.timeoutSeconds = 0.5, .allowLoopbackHttp = true, .clock = &e.stopwatch()}};
    MultiplayerOpenentSelectionControler* controller = nullptr;

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::StartCapture();
        // The instance is static and could still name a controller from an earlier test's engine.
        MultiplayerOpenentSelectionControler::Instance = nullptr;
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::filesystem::remove_all(root, ec);
    }

    std::string CacheFile() const { return (root / "Sorvenna DressUp" / "File.txt").string(); }
    std::optional<std::string> Cached() const { return platform::Files::ReadAllText(CacheFile()); }

    // An earlier good copy on disk and in the store, as a previous visit left them.
    void SeedEarlierCopy() {
        std::filesystem::create_directories(root / "Sorvenna DressUp");
        ASSERT_TRUE(platform::Files::WriteAllText(CacheFile(), kEarlier));
        engine::Prefs::SetString(GameConstant::SaveJsonData, kEarlier);
    }

    void StartController(const std::string& path) { StartControllerAt(server.Url(path)); }
    void StartControllerAt(const std::string& address) {
        auto* go = e.CreateObject("MultiplayerOpenentSelectionControler");
        controller = &go->AddComponent<MultiplayerOpenentSelectionControler>();
        // The address and built-in text are set after the component is added but before the first
        // step, because the request must already be going out when this helper returns.
        controller->Path = address;
        controller->namesFile = kBuiltIn;
        controller->oponent.oponentdata.resize(3);
        e.Step();
    }

    // Waits on the sockets until no request is running (the engine clock, which measures the
    // client's time-out, stands still meanwhile; a slow machine gets up to 20 s of real time),
    // then steps so the controller sees the answer.
    void FinishDownload() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (client.Poll(); client.activeCount() > 0 && std::chrono::steady_clock::now() < limit; client.Poll())
            client.WaitForActivity(20);
        ASSERT_EQ(client.activeCount(), 0u);
        e.Step();
        e.Step();
    }
};

TEST(OpponentNames, ParsesAnObjectByFieldLeavingMissingFieldsEmpty) {
    engine::Log::SetEcho(false);
    auto names = ParseNames(kValid);
    ASSERT_TRUE(names);
    EXPECT_EQ(names->version, "2");
    EXPECT_EQ(names->WestranGirlsName, (std::vector<std::string>{"Emma", "Olivia"}));
    EXPECT_EQ(names->PakistaniSurNames, (std::vector<std::string>{"Khan"}));
    EXPECT_TRUE(names->IndianBoysNames.empty());
    EXPECT_TRUE(names->WestranBoysName.empty());
    // Two kinds of bad input: text that is not complete JSON (empty, a lone brace) and valid JSON
    // whose top level is not an object (array, string, number, null). Both give no list, not an
    // empty one.
    for (const char* bad : {"", "{", "[1,2]", "\"text\"", "42", "null"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseNames(bad));
    }
}

TEST_F(NamesFixture, AValidDownloadIsWrittenToTheFileAndTheStoreAndRead) {
    // With an earlier copy in place, the checks below prove that the download replaces old
    // contents, not just that it fills an empty place.
    SeedEarlierCopy();
    StartController("/valid");
    EXPECT_EQ(MultiplayerOpenentSelectionControler::Instance.Get(), controller);
    FinishDownload();
    EXPECT_EQ(Cached(), kValid);
    EXPECT_EQ(engine::Prefs::GetString(GameConstant::SaveJsonData), kValid);
    EXPECT_EQ(controller->Getdata, kValid);
    EXPECT_EQ(controller->playerNames.version, "2");
    EXPECT_EQ(controller->playerNames.WestranGirlsName.size(), 2u);
    EXPECT_TRUE(engine::Log::Contains("DONE Download"));
    EXPECT_TRUE(engine::Log::Contains("tempNm="));  // the download ends in a fresh identity draw
    // Atomic: no temporary file is left beside the list.
    int files = 0;
    for (auto& entry : std::filesystem::directory_iterator(root / "Sorvenna DressUp")) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(NamesFixture, AFailedOrDamagedDownloadKeepsTheEarlierCopy) {
    for (const char* path : {"/broken", "/array", "/missing", "/silent"}) {
        SCOPED_TRACE(path);
        SeedEarlierCopy();
        // A new capture per path keeps log lines from the previous round out of the check for the
        // success message.
        engine::Log::StartCapture();
        StartController(path);
        // FinishDownload alone would never end this request, as it waits without moving the engine
        // clock. Running 0.6 s carries the clock past the 0.5 s limit first.
        if (std::string(path) == "/silent") e.RunFor(0.6);  // past the client's time-out
        FinishDownload();
        EXPECT_EQ(Cached(), kEarlier);
        EXPECT_EQ(engine::Prefs::GetString(GameConstant::SaveJsonData), kEarlier);
        // Getdata stays empty after a failure even though names are available: it holds downloaded
        // text only, not the copy that stands in.
        EXPECT_TRUE(controller->Getdata.empty());
        EXPECT_EQ(controller->playerNames.version, "1");  // the stored copy stands in
        EXPECT_FALSE(engine::Log::Contains("DONE Download"));
        // The old controller is removed and a frame is run before the next path, so two
        // controllers never work on the same store.
        e.DestroyImmediate(controller->gameObject());
        e.Step();
    }
}

TEST_F(NamesFixture, AFailedDownloadWithNoStoredCopyFallsBackToTheBuiltInOne) {
    for (const char* path : {"/missing", "/broken"}) {
        SCOPED_TRACE(path);
        engine::Prefs::DeleteKey(GameConstant::SaveJsonData);
        StartController(path);
        FinishDownload();
        EXPECT_EQ(controller->playerNames.version, "builtin");
        // The built-in list is used but not saved, so the store does not pass it off as an earlier
        // download.
        EXPECT_FALSE(engine::Prefs::HasKey(GameConstant::SaveJsonData));
        e.DestroyImmediate(controller->gameObject());
        e.Step();
    }
    using namespace std::string_literals;
    // The s suffix keeps the whole text; a plain literal would be cut at the NUL. The part before
    // the NUL is a complete object with version 1, so a reader that stopped there would accept it
    // and the version would not be builtin.
    engine::Prefs::SetString(GameConstant::SaveJsonData, "{\"version\":\"1\"}\0{\"version\":\"2\","s);
    StartController("/missing");
    FinishDownload();
    EXPECT_EQ(controller->playerNames.version, "builtin");  // a stored text with a NUL is no list
}

TEST_F(NamesFixture, AListWithANulIsNeitherTakenNorStored) {
    using namespace std::string_literals;
    // The same shape as the stored text above, now arriving as a successful answer: the part
    // before the NUL would parse by itself, yet the whole must be refused.
    server.Set("/nul", {"200 OK", "{\"version\":\"1\"}\0{\"version\":\"2\","s});
    SeedEarlierCopy();
    StartController("/nul");
    FinishDownload();
    EXPECT_EQ(Cached(), kEarlier);
    EXPECT_EQ(engine::Prefs::GetString(GameConstant::SaveJsonData), kEarlier);
    EXPECT_TRUE(engine::Log::Contains("NUL", engine::LogLevel::Error));
}

// The scene's address and the client's authority set by a run: a list served over HTTPS
// from this machine, with a certificate authority the test makes.
TEST_F(NamesFixture, TheListDownloadsOverHttpsFromAnAddressAndAuthorityTheRunSets) {
    // The certificate file is written under the test's root, so TearDown removes it with the rest.
    // The server is declared before the client, which reads that file's path and is destroyed
    // first.
    testsupport::TlsLoopbackServer tls({{"/File.txt", {"200 OK", kValid}}}, root / "test-ca.pem");
    platform::WebClient secure{e, {.timeoutSeconds = 5, .loopbackOnly = true, .caFile = tls.caFile().string(),
                                   .clock = &e.stopwatch()}};
    SetNamesListAddress(tls.Url("/File.txt"));
    StartControllerAt(NamesListAddress());
    // Unlike FinishDownload, this loop steps the engine on each pass, so the client's 5 s limit
    // keeps running; 600 rounds bound the wait if no answer comes.
    for (int i = 0; i < 600 && secure.activeCount() > 0; ++i) {
        secure.WaitForActivity(20);
        e.Step();
    }
    e.Step();
    // The address outlives the test, so it is cleared here; the last check shows that clearing
    // brings the default back.
    SetNamesListAddress({});
    EXPECT_EQ(controller->playerNames.version, "2");
    EXPECT_EQ(engine::Prefs::GetString(GameConstant::SaveJsonData), kValid);
    EXPECT_EQ(NamesListAddress(), "https://static.sorvenna.game/opponents/File.txt");  // the game's own again
}

TEST_F(NamesFixture, OfflineReadsTheBuiltInCopyAndTouchesNeitherFileNorStore) {
    // Set before the controller starts, because the choice between downloading and reading the
    // built-in copy falls in its first step.
    device.internetReachability = platform::NetworkReachability::NotReachable;
    StartController("/valid");
    EXPECT_EQ(client.activeCount(), 0u);
    // There is no request to wait for, so a few frames are enough; they also give a wrongly
    // started write time to show up in the checks below.
    e.RunFrames(5);
    EXPECT_EQ(controller->playerNames.version, "builtin");
    EXPECT_EQ(controller->playerNames.IndianGirlsNames, (std::vector<std::string>{"Priya"}));
    EXPECT_FALSE(std::filesystem::exists(root / "Sorvenna DressUp"));
    EXPECT_FALSE(engine::Prefs::HasKey(GameConstant::SaveJsonData));
    EXPECT_FALSE(engine::Log::Contains("1*********************************"));
}

}  // namespace
}  // namespace game::testing
