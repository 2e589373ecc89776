// Writes that fail half-way (a full disk, simulated by a file size limit) keep the old file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/TempDir.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/firebase/FirebaseSim.h"

namespace {

namespace fs = std::filesystem;

// While it lives, no file of this process may grow past `bytes`: a write past it fails as
// on a full disk.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process when a write passes the limit. With it ignored, the
    // write returns an error that the code under test can handle.
    explicit FileSizeLimit(rlim_t bytes) {
        old_signal_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Lowering the soft limit alone lets the destructor raise it again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, old_signal_);
    }

private:
    rlimit old_{};
    sighandler_t old_signal_;
};

// Gives an empty string when the file cannot be opened.
std::string Text(const fs::path& file) {
    std::stringstream s;
    s << std::ifstream(file, std::ios::binary).rdbuf();
    return s.str();
}

struct FullDisk : ::testing::Test {
    TempDir dir;
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::StartCapture();
    }
    void TearDown() override { engine::Log::SetEcho(true); }
};

TEST_F(FullDisk, AWholeFileWriteThatFailsKeepsTheOldFile) {
    const fs::path file = dir / "names.txt";
    ASSERT_TRUE(platform::WriteFileAtomically(file, "the old text"));
    {
        // The old text has 12 bytes and is already over the limit, which blocks growth but does
        // not touch existing files. The new text fails after its first 8 bytes.
        FileSizeLimit full(8);
        EXPECT_FALSE(platform::WriteFileAtomically(file, "a new text longer than the limit"));
    }
    EXPECT_EQ(Text(file), "the old text");
    EXPECT_TRUE(engine::Log::Contains("kept as it was", engine::LogLevel::Error));
    // The half-written file must be gone as well.
    for (auto& e : fs::directory_iterator(dir.path())) EXPECT_EQ(e.path().filename(), "names.txt");
}

TEST_F(FullDisk, ActivatedRemoteSettingsThatCannotBeWrittenKeepTheOldOnes) {
    namespace svc = platform::services;
    engine::Engine e;
    svc::ServiceLog::SetDataFolder(dir.path());
    const fs::path file = dir / "services" / "firebase-remote-config.json";
    // Each call makes a new FirebaseSim, so the two activations share nothing but the file.
    // Fetching and activating finish over later frames, hence the frames run after each.
    auto activate = [&](std::string value) {
        svc::FirebaseSim sim;
        sim.SetServerValues({{"AdsSettings", value}});
        sim.FetchAsync(0, nullptr);
        e.RunFrames(2);
        sim.ActivateAsync(nullptr);
        e.RunFrames(2);
    };
    activate("first");
    const std::string kept = Text(file);
    ASSERT_NE(kept.find("first"), std::string::npos);
    {
        FileSizeLimit full(4);
        activate("second, which does not fit");
    }
    EXPECT_EQ(Text(file), kept);
    EXPECT_TRUE(engine::Log::Contains("cannot keep the activated values", engine::LogLevel::Error));
    // The folder is a static setting, so it is reset before the temporary folder goes; later tests
    // would otherwise be pointed at a deleted one.
    svc::ServiceLog::SetDataFolder({});
}

}  // namespace
